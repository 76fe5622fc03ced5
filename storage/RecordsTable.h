#pragma once

#include "storage/LineList.h"

#include <QString>

#include <optional>

namespace zelvo::storage {

// The nine best results, place 1 first, and the ranking into them: the rows' names and
// scores lie in a line list that the file holding the table keeps, from two given lines
// on. A first run's table holds nine "Неизвестный" from 405 down to 45.
class RecordsTable {
public:
    static constexpr int Places = 9;

    // How a table's file was found at start.
    enum class Reading {
        NoFile, // the defaults stand
        Whole,
        // The file ended early, or held a score that is not a number, and was repaired; a
        // copy of it is kept beside it, its name followed by ".bak".
        Completed,
        // The same, but no copy could be kept: the file is then left as it is at the end.
        CompletedUncopied,
    };

    // The best-result label: the name and the score of place 1.
    QString bestResult() const;
    // What the results window shows for a row (0 for place 1): "3. name", and the score
    // as stored.
    QString nameText(int row) const;
    QString scoreText(int row) const;
    // The name alone, as the player typed it.
    QString playerName(int row) const;
    // The row that `score` enters: above the first row whose score is lower, so that an
    // equal score stays below the older result. None when it is not higher than any row.
    // A score line that is not a number raises the integer error.
    std::optional<int> placeFor(int score) const;
    // Moves the rows from `row` on down one place, dropping the last, and puts the new
    // result in `row`.
    void insert(int row, const QString& name, int score);

    // A first run's rows, the nine names and then the nine scores, appended to a list
    // that reaches the table's first line.
    static void appendDefaultRows(LineList& lines);

protected:
    RecordsTable(int firstNameLine, int firstScoreLine)
        : m_firstNameLine(firstNameLine)
        , m_firstScoreLine(firstScoreLine)
    {
    }
    ~RecordsTable() = default;
    RecordsTable(const RecordsTable&) = default;
    RecordsTable& operator=(const RecordsTable&) = default;

    // How a file that was read came out: whole, or `damaged` and then kept as it was, the
    // bytes `original`, at `backup`. A damaged file whose copy could not be kept is to be
    // left as it is: `keepFile` says so.
    static Reading judgeRead(bool damaged, const QString& backup, const QByteArray& original, bool& keepFile);
    // Puts each row whose score is not a number, which would stop every ranking, back to
    // its default row; true when there was one.
    bool repairDamagedScores();

private:
    virtual const LineList& tableLines() const = 0;
    virtual LineList& tableLines() = 0;

    int m_firstNameLine;
    int m_firstScoreLine;
};

} // namespace zelvo::storage
