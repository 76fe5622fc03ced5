#pragma once

#include "storage/LineList.h"

#include <QString>

#include <optional>
#include <vector>

// The options: the window positions, the sound switch and the nine best results, kept
// line by line in options.dat, in the folder the program started in. Everything about
// that file and its lines lives here.
namespace zelvo::storage {

// The two lines that hold a window's left and top screen coordinates.
struct PositionLines {
    int left;
    int top;
};

// Where a window stands when the options hold no place for it.
struct DesignPlace {
    PositionLines lines;
    int left;
    int top;
};

// The options list, ListBox1 to the windows, and the file it comes from and goes to.
class Options {
public:
    static constexpr int LineCount = 288;
    static inline const QString FileName = QStringLiteral("options.dat");
    // Where the lines of a damaged file are kept before the end of the run replaces it.
    static inline const QString BackupName = QStringLiteral("options.dat.bak");

    static constexpr PositionLines MainWindowLines{0, 1};
    static constexpr PositionLines AboutLines{2, 3};
    static constexpr PositionLines DialogLines{4, 5};
    static constexpr PositionLines HelpLines{6, 7};
    static constexpr PositionLines RecordsLines{8, 9};

    // "1" while the sound is switched off, "0" while it is on; any other number is off too.
    static constexpr int SoundOffLine = 10;

    static constexpr int Places = 9;
    // Place p (1 to 9) keeps its name in line 269 + p and its score in line 278 + p.
    static constexpr int FirstNameLine = 270;
    static constexpr int FirstScoreLine = 279;

    // The list a first run starts from: no positions, the sound off and a table of nine
    // "Неизвестный" from 405 down to 45.
    Options();
    // The lines of a file already read, as they stand.
    explicit Options(LineList lines);

    // The lines by number; both raise the list-index error for a line the list lacks.
    QString line(int index) const { return m_lines.line(index); }
    void setLine(int index, const QString& text) { m_lines.setLine(index, text); }
    int count() const { return m_lines.count(); }
    const QStringList& lines() const { return m_lines.lines(); }
    // A line read as an integer; raises the integer error for anything else.
    int number(int index) const;

    enum class Reading {
        NoFile, // the defaults stand
        Whole,
        // The file ended early, or held a score that is not a number, and was repaired; a
        // copy of it is kept as options.dat.bak.
        Completed,
        // The same, but no copy could be kept: the file is then left as it is at the end.
        CompletedUncopied,
    };
    // Reads options.dat at start from `folder`, the current folder, after removing what a
    // write killed half way left there. A file that ends early is completed as a first run would have the
    // lines it lacks: a window whose place is cut off stands at its design place, the
    // sound is off and the missing rows of the table are the default ones. A row whose
    // score is not a number, which would stop every ranking, is put back to its default
    // row as a missing one is; every other row stays. A folder of that name is no file.
    // Anything else that cannot be read (a pipe, a device, a file too large) raises its
    // error, and such a file is never replaced at the end.
    Reading read(const QString& folder, const std::vector<DesignPlace>& windows);
    // Writes the whole list to options.dat in the folder read from (the current folder
    // when none was), replacing the old file as a whole or not at all.
    void write() const;

    // True when the list holds places read from a file: a first run's line 0 is empty.
    bool holdsPlaces() const { return !line(MainWindowLines.left).isEmpty(); }
    bool soundOff() const { return number(SoundOffLine) != 0; }
    void setSoundOff(bool off) { setLine(SoundOffLine, off ? QStringLiteral("1") : QStringLiteral("0")); }

    // The best-result label: the name and the score of place 1.
    QString bestResult() const;
    // What the results window shows for a row (0 for place 1): "3. name", and the score
    // as stored.
    QString nameText(int row) const;
    QString scoreText(int row) const;
    // The name alone, as the player typed it.
    QString playerName(int row) const { return line(FirstNameLine + row); }
    // The row that `score` enters: above the first row whose score is lower, so that an
    // equal score stays below the older result. None when it is not higher than any row.
    // A score line that is not a number raises the integer error.
    std::optional<int> placeFor(int score) const;
    // Moves the rows from `row` on down one place, dropping the last, and puts the new
    // result in `row`.
    void insert(int row, const QString& name, int score);

private:
    bool completeMissingLines(const std::vector<DesignPlace>& windows);
    bool repairDamagedScores();
    void removeUnfinishedWrites() const;
    QString path(const QString& name) const;

    LineList m_lines;
    QString m_folder;
    // A file that was there but could not be read, or could not be kept, is not replaced.
    bool m_keepFile = false;
};

} // namespace zelvo::storage
