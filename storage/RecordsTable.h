#pragma once

#include "LineList.h"

#include <QString>

#include <optional>

// The table of the nine best results in the options list, best first.
namespace records {

// The row (0 for place 1) that `score` enters: above the first row whose score is
// lower, so that an equal score stays below the older result. None when it is not
// higher than any row. A score line that is not a number raises the integer error.
std::optional<int> placeFor(const platform::LineList& options, int score);

// Moves the rows from `row` on down one place, dropping the last, and puts the new
// result in `row`.
void insert(platform::LineList& options, int row, const QString& name, int score);

// What the results window shows for a row: "3. name", and the score as stored.
QString nameText(const platform::LineList& options, int row);
QString scoreText(const platform::LineList& options, int row);

} // namespace records
