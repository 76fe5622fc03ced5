#include "storage/ReadFile.h"

#include "storage/LineList.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvo::storage {

QByteArray readRegularFile(const QString& path, qint64 maxBytes)
{
    // Opened without waiting: a pipe without a writer would otherwise hold the open.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        throw cannotOpenFileError(path.toStdString());
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw cannotOpenFileError(path.toStdString());
    }
    struct stat status { };
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotOpenFileError(path.toStdString());
    if (status.st_size > maxBytes)
        throw AppError(QCoreApplication::translate("Zelvo", "Файл %1 слишком велик: больше %2 МБ")
                           .arg(path)
                           .arg(maxBytes >> 20)
                           .toStdString());
    // No more than the file held when it was opened, however it grows meanwhile.
    return file.read(status.st_size);
}

bool isReadableFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() <= maxBytes;
}

} // namespace zelvo::storage
