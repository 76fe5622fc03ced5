#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvo::storage {

// The name a write of `path` goes under until it is whole: the file's own name with a
// suffix that no player gives a file, so that what a killed write left behind is told
// apart from the player's own files beside it ("options.dat.old", "options.dat.2024ab").
QString unfinishedPathOf(const QString& path);

// The file that a write of `path` replaces: `path` itself or, for a link, the file at the
// end of its chain of links, whether or not it is there yet. None when what is there is
// no regular file (a pipe, a device, a folder) or the links go round: such a thing is
// left as it is.
std::optional<QString> replacedFile(const QString& path);

// Replaces the file at `path` by `bytes` as a whole or not at all: the bytes go to the
// unfinished file beside it, reach the disk, and that file is then renamed over the old
// one. A link is written through to the file it names (see replacedFile), and a file that
// was there keeps its permissions. False when the file could not be replaced: the
// unfinished file is then removed again and whatever stood there stands as it was.
bool replaceFile(const QString& path, const QByteArray& bytes);

} // namespace zelvo::storage
