#pragma once

#include "error/AppError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo::storage {

// The errors of the game's files: "List index out of bounds (288)", "Cannot open file
// /a/b.dat", "Cannot create file /a/b.dat".
AppError listIndexError(int index);
AppError cannotOpenFileError(const std::string& path);
AppError cannotCreateFileError(const std::string& path);

// The lines of a text file in the Windows Cyrillic code page 1251, the form in which
// the game keeps its options and saved games. Reading takes CR LF, a lone LF and a
// lone CR as line ends, lets a line end at the very end open no further line, and stops
// at a NUL byte. Writing ends every line, the last one too, with CR LF, writes a
// character the code page lacks as '?', and a line break or a NUL inside a line as a
// blank, so that each line reads back as one line, whatever was put in it.
class LineList {
public:
    int count() const { return int(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }

    // Both raise the list-index error for an index outside 0 to count() - 1.
    QString line(int index) const;
    void setLine(int index, const QString& text);

    void append(const QString& text) { m_lines.append(text); }

    // The game's files are a kilobyte or so; a larger one is none of them.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    // Why the game does not read the file at `path`: the cannot-open error naming the path
    // for anything but a regular file (a link to one will do), as a pipe or a device would
    // block or never end, and an error naming the path for a file of more than
    // MaxFileBytes. None for a file the game reads.
    static std::optional<AppError> refusalToRead(const QString& path);
    // Replaces the lines by the file's, and returns the file's bytes. Raises the refusal
    // to read it, if any, before reading any of it.
    QByteArray loadFromFile(const QString& path);
    // Replaces the lines by those of a file's bytes.
    void loadFromBytes(QByteArray bytes);
    // Replaces the file as a whole or not at all (see replaceFile); raises the
    // cannot-create error naming the path and leaves an old file as it was.
    void saveToFile(const QString& path) const;

private:
    void checkIndex(int index) const;

    QStringList m_lines;
};

} // namespace zelvo::storage
