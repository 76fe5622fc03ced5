#include "storage/UntimedRecords.h"

#include "storage/ReplaceFile.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo::storage {
namespace {

LineList defaultLines()
{
    LineList lines;
    RecordsTable::appendDefaultRows(lines);
    return lines;
}

} // namespace

UntimedRecords::UntimedRecords()
    : RecordsTable(0, Places)
    , m_lines(defaultLines())
{
}

QString UntimedRecords::path(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

RecordsTable::Reading UntimedRecords::read(const QString& folder)
{
    m_folder = folder;
    // Only one copy of the game plays in a folder, and this one has written nothing yet.
    for (const QString& name : {FileName, BackupName})
        removeUnfinishedWrite(path(name));
    const QFileInfo file(path(FileName));
    if (!file.exists() || file.isDir())
        return Reading::NoFile;
    // Stays set when the read below raises, so that the end does not overwrite the file.
    m_keepFile = true;
    LineList read;
    const QByteArray original = read.loadFromFile(file.filePath());
    const LineList defaults = defaultLines();
    const bool completed = read.count() < LineCount;
    for (int line = read.count(); line < LineCount; ++line)
        read.append(defaults.line(line));
    m_lines = read;
    m_read = true;
    const bool repaired = repairDamagedScores();
    return judgeRead(completed || repaired, path(BackupName), original, m_keepFile);
}

void UntimedRecords::write() const
{
    if (m_keepFile || m_folder.isEmpty())
        return;
    if (m_read || m_lines.lines() != defaultLines().lines())
        m_lines.saveToFile(path(FileName));
}

} // namespace zelvo::storage
