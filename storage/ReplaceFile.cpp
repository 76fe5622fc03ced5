#include "storage/ReplaceFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace zelvo::storage {

namespace {

const QString UnfinishedSuffix = QStringLiteral(".zelvo-unfinished");

void removeLeftover(const QFileInfo& unfinished)
{
    if (unfinished.isFile() && !unfinished.isSymLink())
        QFile::remove(unfinished.filePath());
}

} // namespace

QString unfinishedPathOf(const QString& path)
{
    return path + UnfinishedSuffix;
}

void removeUnfinishedWrite(const QString& path)
{
    removeLeftover(QFileInfo(unfinishedPathOf(path)));
}

void removeUnfinishedWrites(const QDir& folder)
{
    // The names are compared as they are, without a pattern: a player's own
    // "game.zlv.zelvo-unfinished.old" or "Game.ZELVO-UNFINISHED" is none of ours.
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.fileName().endsWith(UnfinishedSuffix) && entry.fileName().size() > UnfinishedSuffix.size())
            removeLeftover(entry);
    }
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
    removeUnfinishedWrite(target.filePath());
    QFile unfinished(unfinishedPathOf(target.filePath()));
    if (!unfinished.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // The bytes are on the disk before the rename makes them the file: a power cut
    // just after it leaves the new file, not an empty one.
    const bool written = (!target.exists() || unfinished.setPermissions(target.permissions()))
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
