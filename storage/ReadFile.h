#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo::storage {

// The bytes of the regular file at `path` (a link to one will do) of at most `maxBytes`.
// Raises the cannot-open error naming the path for anything else: a pipe or a device
// would block or never end. Raises an error naming the path for a larger file, before
// reading any of it. What is judged is the file opened, not what the name showed a
// moment before, so a file replaced meanwhile by a pipe cannot hold the game.
QByteArray readRegularFile(const QString& path, qint64 maxBytes);

// Whether readRegularFile would read the file at `path`, judged by its name alone: for a
// reader that opens the file itself, as QSettings does.
bool isReadableFile(const QString& path, qint64 maxBytes);

} // namespace zelvo::storage
