/*
 * Turns the bytes of a code page 1251 file into a list of lines and back. A load first checks what
 * kind of file it is and how large, then reads it whole, cuts it at the first NUL, decodes it and
 * splits it. A save encodes line by line into one buffer and hands that to replaceFile. Both
 * directions rest on Qt's decoder, since the encoding table is its inverse.
 */
#include "storage/LineList.h"

#include "storage/ReplaceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace zelvo::storage {
namespace {

const char* const codePage = "windows-1251";

// Qt's encoder writes a missing character as the substitute control character; the
// game's files have always carried a '?' there, so encoding goes through the inverse of
// the decoder's table.
QByteArray encode(const QString& text)
{
    static const QHash<QChar, char> table = [] {
        QByteArray upperHalf;
        // An int counts here, as an 8-bit counter could never pass 0xFF and the loop would not
        // end.
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            upperHalf.append(char(byte));
        const QString characters = QStringDecoder(codePage).decode(upperHalf);
        QHash<QChar, char> inverse;
        // Pairs by position, which holds because the code page gives one character for each byte.
        for (int i = 0; i < characters.size(); ++i)
            inverse.insert(characters[i], upperHalf[i]);
        return inverse;
    }();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        // A line break or a NUL inside a line would split it, or end the file, when it is
        // read back; a blank keeps every line in its place.
        if (c == u'\r' || c == u'\n' || c == u'\0')
            bytes.append(' ');
        else
            bytes.append(c.unicode() < 0x80 ? char(c.unicode()) : table.value(c, '?'));
    }
    return bytes;
}

} // namespace

AppError listIndexError(int index)
{
    return AppError("List index out of bounds (" + std::to_string(index) + ")");
}

AppError cannotOpenFileError(const std::string& path)
{
    return AppError("Cannot open file " + path);
}

AppError cannotCreateFileError(const std::string& path)
{
    return AppError("Cannot create file " + path);
}

void LineList::checkIndex(int index) const
{
    // QStringList checks its index only in debug builds, so both accessors come through here
    // first.
    if (index < 0 || index >= count())
        throw listIndexError(index);
}

QString LineList::line(int index) const
{
    checkIndex(index);
    return m_lines[index];
}

void LineList::setLine(int index, const QString& text)
{
    checkIndex(index);
    m_lines[index] = text;
}

std::optional<AppError> LineList::refusalToRead(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return cannotOpenFileError(path.toStdString());
    if (info.size() > MaxFileBytes)
        return AppError(QCoreApplication::translate("Zelvo", "Файл %1 слишком велик: больше %2 МБ")
                            .arg(path)
                            .arg(MaxFileBytes >> 20)
                            .toStdString());
    return std::nullopt;
}

// The errors are raised before loadFromBytes runs, so a refused file leaves the old lines
// standing.
QByteArray LineList::loadFromFile(const QString& path)
{
    if (const std::optional<AppError> refusal = refusalToRead(path))
        throw *refusal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpenFileError(path.toStdString());
    QByteArray bytes = file.readAll();
    // Passed by value: the cut at a NUL shortens only the callee's copy, and the caller gets the
    // bytes uncut, as Options::read needs for its backup.
    loadFromBytes(bytes);
    return bytes;
}

void LineList::loadFromBytes(QByteArray bytes)
{
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    const QString text = QStringDecoder(codePage).decode(bytes);

    m_lines.clear();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        m_lines.append(text.sliced(start, end - start));
        // CR LF counts as one end: in "a\r\nb" the first line ends at 1, this moves end to 2, and
        // the next line starts at 3. Without it an empty line would appear between them.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

void LineList::saveToFile(const QString& path) const
{
    QByteArray bytes;
    // An empty line still writes its CR LF, so the lines after it keep their numbers.
    for (const QString& line : m_lines)
        bytes += encode(line) + "\r\n";
    if (!replaceFile(path, bytes))
        throw cannotCreateFileError(path.toStdString());
}

} // namespace zelvo::storage
