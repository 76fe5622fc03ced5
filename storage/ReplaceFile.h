#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo::storage {

// The name a write of `path` goes under until it is whole: the file's own name with a
// suffix that no player gives a file, so that what a killed write left behind is told
// apart from the player's own files beside it ("options.dat.old", "options.dat.2024ab").
QString unfinishedPathOf(const QString& path);

// Replaces the file at `path` by `bytes` as a whole or not at all: the bytes go to the
// unfinished file beside it, reach the disk, and that file is then renamed over the old
// one. A link is written through to the file it names, and a file that was there keeps
// its permissions. False when the file could not be replaced: the unfinished file is
// then removed again and an old file stands as it was.
bool replaceFile(const QString& path, const QByteArray& bytes);

} // namespace zelvo::storage
