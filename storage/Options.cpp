#include "storage/Options.h"

#include "engine/Integers.h"
#include "storage/ReplaceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelvo::storage {
namespace {

LineList defaultLines()
{
    LineList list;
    for (int line = 0; line < Options::FirstNameLine; ++line)
        list.append(QString());
    for (int place = 1; place <= Options::Places; ++place)
        list.append(QCoreApplication::translate("Zelvo", "Неизвестный"));
    for (int place = 1; place <= Options::Places; ++place)
        list.append(QString::number(45 * (Options::Places + 1 - place)));
    return list;
}

} // namespace

Options::Options()
    : m_lines(defaultLines())
{
}

Options::Options(LineList lines)
    : m_lines(std::move(lines))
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
    if (!repairDamagedScores() && !completed) {
        m_keepFile = false;
        return Reading::Whole;
    }
    // What the damaged file held is kept before the end of the run replaces it.
    m_keepFile = !replaceFile(path(BackupName), original);
    return m_keepFile ? Reading::CompletedUncopied : Reading::Completed;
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

bool Options::repairDamagedScores()
{
    bool repaired = false;
    for (int row = 0; row < Places; ++row) {
        if (engine::toInteger(scoreText(row).toStdString()))
            continue;
        const LineList defaults = defaultLines();
        for (const int line : {FirstNameLine + row, FirstScoreLine + row})
            setLine(line, defaults.line(line));
        repaired = true;
    }
    return repaired;
}

void Options::removeUnfinishedWrites() const
{
    // Only one copy of the game plays in a folder, and this one has written nothing yet:
    // an unfinished file there was left by a write that was killed.
    for (const QString& name : {FileName, BackupName})
        removeUnfinishedWrite(path(name));
}

QString Options::bestResult() const
{
    return line(FirstNameLine) + QStringLiteral("  -  ") + line(FirstScoreLine);
}

QString Options::nameText(int row) const
{
    return QString::number(row + 1) + QStringLiteral(". ") + playerName(row);
}

QString Options::scoreText(int row) const
{
    return line(FirstScoreLine + row);
}

std::optional<int> Options::placeFor(int score) const
{
    for (int row = 0; row < Places; ++row) {
        if (engine::parseInteger(scoreText(row).toStdString()) < score)
            return row;
    }
    return std::nullopt;
}

void Options::insert(int row, const QString& name, int score)
{
    for (int j = Places - 1; j > row; --j) {
        setLine(FirstNameLine + j, line(FirstNameLine + j - 1));
        setLine(FirstScoreLine + j, line(FirstScoreLine + j - 1));
    }
    setLine(FirstNameLine + row, name);
    setLine(FirstScoreLine + row, QString::number(score));
}

} // namespace zelvo::storage
