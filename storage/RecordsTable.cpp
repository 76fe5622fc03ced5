/*
 * Ranks a score in the best-results table and shifts rows to make room for it, working directly on
 * the lines of the options list. A caller asks placeFor for a row and hands that row to insert,
 * which relies on it being from 0 to 8.
 */
#include "RecordsTable.h"

#include "AppError.h"
#include "OptionsList.h"

namespace records {

std::optional<int> placeFor(const platform::LineList& options, int score)
{
    for (int row = 0; row < options::Places; ++row) {
        // With rows 405, 360, 315, a score of 360 passes the first two and returns row 2.
        if (zelvo::parseInteger(scoreText(options, row).toStdString()) < score)
            return row;
    }
    return std::nullopt;
}

void insert(platform::LineList& options, int row, const QString& name, int score)
{
    using options::FirstNameLine;
    using options::FirstScoreLine;
    // Runs from the bottom up so that each row is copied before it is overwritten. For the last
    // row the loop does nothing and that row is simply replaced.
    for (int j = options::Places - 1; j > row; --j) {
        options.setLine(FirstNameLine + j, options.line(FirstNameLine + j - 1));
        options.setLine(FirstScoreLine + j, options.line(FirstScoreLine + j - 1));
    }
    options.setLine(FirstNameLine + row, name);
    options.setLine(FirstScoreLine + row, QString::number(score));
}

QString nameText(const platform::LineList& options, int row)
{
    return QString::number(row + 1) + QStringLiteral(". ") + options.line(options::FirstNameLine + row);
}

QString scoreText(const platform::LineList& options, int row)
{
    return options.line(options::FirstScoreLine + row);
}

} // namespace records
