#include "storage/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace zelvo::storage {

QString unfinishedPathOf(const QString& path)
{
    return path + QStringLiteral(".zelvo-unfinished");
}

std::optional<QString> replacedFile(const QString& path)
{
    // A chain of links ends at the file to replace; a loop of them is given up on.
    QFileInfo target(path);
    for (int link = 0; target.isSymLink() && link < 32; ++link)
        target.setFile(target.symLinkTarget());
    if (target.isSymLink() || (target.exists() && !target.isFile()))
        return std::nullopt;
    return target.filePath();
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    const std::optional<QString> replaced = replacedFile(path);
    if (!replaced)
        return false;
    const QFileInfo target(*replaced);
    QFile unfinished(unfinishedPathOf(target.filePath()));
    // The bytes are on the disk before the rename makes them the file: a power cut
    // just after it leaves the new file, not an empty one.
    const bool written = unfinished.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && (!target.exists() || unfinished.setPermissions(target.permissions()))
        && unfinished.write(bytes) == bytes.size() && unfinished.flush() && ::fsync(unfinished.handle()) == 0;
    unfinished.close();
    // Qt's own rename refuses to replace a file; the system's replaces it in one step.
    if (written
        && std::rename(
               QFile::encodeName(unfinished.fileName()).constData(), QFile::encodeName(target.filePath()).constData())
            == 0)
        return true;
    unfinished.remove();
    return false;
}

} // namespace zelvo::storage
