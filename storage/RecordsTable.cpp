/*
 * Ranks results held as two parallel blocks of lines, names and scores, in a list that the derived
 * class supplies through tableLines(), so a change here lands directly in that class's list.
 * Damaged scores are repaired before ranking, because placeFor parses the stored text. The row
 * placeFor returns is the one insert expects.
 */
#include "storage/RecordsTable.h"

#include "engine/Integers.h"
#include "storage/ReplaceFile.h"

#include <QCoreApplication>

namespace zelvo::storage {
namespace {

QString defaultName()
{
    return QCoreApplication::translate("Zelvo", "Неизвестный");
}

QString defaultScore(int row)
{
    // Row 8 still gets 45 * (9 - 8) = 45, so a score of 45 or less finds no place in a default
    // table.
    return QString::number(45 * (RecordsTable::Places - row));
}

} // namespace

void RecordsTable::appendDefaultRows(LineList& lines)
{
    for (int row = 0; row < Places; ++row)
        lines.append(defaultName());
    for (int row = 0; row < Places; ++row)
        lines.append(defaultScore(row));
}

RecordsTable::Reading RecordsTable::judgeRead(
    bool damaged, const QString& backup, const QByteArray& original, bool& keepFile)
{
    if (!damaged) {
        keepFile = false;
        return Reading::Whole;
    }
    // What the damaged file held is kept before the end of the run replaces it.
    keepFile = !replaceFile(backup, original);
    return keepFile ? Reading::CompletedUncopied : Reading::Completed;
}

bool RecordsTable::repairDamagedScores()
{
    bool repaired = false;
    for (int row = 0; row < Places; ++row) {
        if (engine::toInteger(scoreText(row).toStdString()))
            continue;
        tableLines().setLine(m_firstNameLine + row, defaultName());
        tableLines().setLine(m_firstScoreLine + row, defaultScore(row));
        repaired = true;
    }
    return repaired;
}

QString RecordsTable::bestResult() const
{
    return tableLines().line(m_firstNameLine) + QStringLiteral("  -  ") + tableLines().line(m_firstScoreLine);
}

QString RecordsTable::nameText(int row) const
{
    return QString::number(row + 1) + QStringLiteral(". ") + playerName(row);
}

QString RecordsTable::playerName(int row) const
{
    return tableLines().line(m_firstNameLine + row);
}

QString RecordsTable::scoreText(int row) const
{
    return tableLines().line(m_firstScoreLine + row);
}

std::optional<int> RecordsTable::placeFor(int score) const
{
    for (int row = 0; row < Places; ++row) {
        // In a default table 360 passes rows 0 (405) and 1 (360), as 360 < 360 is false, and takes
        // row 2, above 315.
        if (engine::parseInteger(scoreText(row).toStdString()) < score)
            return row;
    }
    return std::nullopt;
}

void RecordsTable::insert(int row, const QString& name, int score)
{
    LineList& lines = tableLines();
    // Runs from the bottom up so that each row is copied before it is overwritten. For row 8
    // nothing moves and the last result is simply replaced.
    for (int j = Places - 1; j > row; --j) {
        lines.setLine(m_firstNameLine + j, lines.line(m_firstNameLine + j - 1));
        lines.setLine(m_firstScoreLine + j, lines.line(m_firstScoreLine + j - 1));
    }
    lines.setLine(m_firstNameLine + row, name);
    lines.setLine(m_firstScoreLine + row, QString::number(score));
}

} // namespace zelvo::storage
