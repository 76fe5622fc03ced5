#include "storage/Options.h"

#include "engine/Integers.h"
#include "storage/ReplaceFile.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo::storage {
namespace {

LineList defaultLines()
{
    LineList list;
    for (int line = 0; line < Options::FirstNameLine; ++line)
        list.append(QString());
    Options::appendDefaultRows(list);
    return list;
}

} // namespace

Options::Options()
    : RecordsTable(FirstNameLine, FirstScoreLine)
    , m_lines(defaultLines())
{
}

Options::Options(LineList lines)
    : RecordsTable(FirstNameLine, FirstScoreLine)
    , m_lines(std::move(lines))
{
}

int Options::number(int index) const
{
    return engine::parseInteger(line(index).toStdString());
}

QString Options::path(const QString& name) const
{
    return m_folder.isEmpty() ? name : m_folder + QDir::separator() + name;
}

Options::Reading Options::read(const QString& folder, const std::vector<DesignPlace>& windows)
{
    m_folder = folder;
    removeUnfinishedWrites();
    // Read by its bare name, which is what a message about it shows; the start-up folder
    // is the current one at this point.
    const QFileInfo file(FileName);
    if (!file.exists() || file.isDir())
        return Reading::NoFile;
    // Stays set when the read below raises, so that the end does not overwrite the file.
    m_keepFile = true;
    const QByteArray original = m_lines.loadFromFile(FileName);
    const bool completed = completeMissingLines(windows);
    const bool repaired = repairDamagedScores();
    return judgeRead(completed || repaired, path(BackupName), original, m_keepFile);
}

void Options::write() const
{
    if (!m_keepFile)
        m_lines.saveToFile(path(FileName));
}

bool Options::completeMissingLines(const std::vector<DesignPlace>& windows)
{
    const int read = count();
    if (read >= LineCount)
        return false;
    const LineList defaults = defaultLines();
    for (int line = read; line < LineCount; ++line)
        m_lines.append(defaults.line(line));
    if (SoundOffLine >= read)
        setSoundOff(true);
    for (const DesignPlace& window : windows) {
        if (window.lines.left >= read || window.lines.top >= read) {
            setLine(window.lines.left, QString::number(window.left));
            setLine(window.lines.top, QString::number(window.top));
        }
    }
    return true;
}

void Options::removeUnfinishedWrites() const
{
    // Only one copy of the game plays in a folder, and this one has written nothing yet:
    // an unfinished file there was left by a write that was killed.
    for (const QString& name : {FileName, BackupName})
        removeUnfinishedWrite(path(name));
}

} // namespace zelvo::storage
