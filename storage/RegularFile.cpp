#include "storage/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace zelvo::storage {

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    // Opening a pipe waits for its writer unless told not to; what was opened is then
    // looked at, so that nothing can be put in the file's place in between.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return {FileRead::Outcome::NotARegularFile, {}};
    QFile file;
    struct stat status { };
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) || ::fstat(handle, &status) != 0
        || !S_ISREG(status.st_mode))
        return {FileRead::Outcome::NotARegularFile, {}};
    if (status.st_size > maxBytes)
        return {FileRead::Outcome::TooLarge, {}};
    return {FileRead::Outcome::Read, file.read(status.st_size)};
}

} // namespace zelvo::storage
