#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo::storage {

// What reading a file the player may have put anything in the place of came to.
struct FileRead {
    enum class Outcome { Read, NotARegularFile, TooLarge };
    Outcome outcome;
    QByteArray bytes;
};

// Reads a regular file (a link to one will do) of at most `maxBytes`, as it stands when
// opened. A pipe, a device or a folder of that name is refused without being waited on,
// and a file that the system makes up as it is read (those of /proc show no size, and
// some never answer) gives no more than the size it shows.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

} // namespace zelvo::storage
