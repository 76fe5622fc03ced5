#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

namespace zelvo::storage {

// The name a write of `path` goes under until it is whole: the file's own name with a
// suffix that no player gives a file, so that what a killed write left behind is told
// apart from the player's own files beside it ("options.dat.old", "options.dat.2024ab").
QString unfinishedPathOf(const QString& path);

// Removes what a killed write of `path` left: its unfinished file, when that is a
// regular file. Anything else of that name, a link and what it names among them, stays.
void removeUnfinishedWrite(const QString& path);
// The same for every file of the folder: removes each regular file whose name is another
// name with the unfinished suffix, and nothing in the folders inside it.
void removeUnfinishedWrites(const QDir& folder);

// The file that a write of `path` replaces: `path` itself or, for a link, the file at the
// end of its chain of links, whether or not it is there yet. None when what is there is
// no regular file (a pipe, a device, a folder) or the links go round: such a thing is
// left as it is.
std::optional<QString> replacedFile(const QString& path);

// Replaces the file at `path` by `bytes` as a whole or not at all: the bytes go to the
// unfinished file beside it, reach the disk, and that file is then renamed over the old
// one. A link is written through to the file it names (see replacedFile), and a file that
// was there keeps its permissions. The unfinished file is made anew: one a killed write
// left makes way, and anything else of that name (a link above all) fails the write,
// never written through. False when the file could not be replaced: the unfinished file
// is then removed again and whatever stood there stands as it was.
bool replaceFile(const QString& path, const QByteArray& bytes);

} // namespace zelvo::storage
