#pragma once

#include "LineList.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The options list: the window positions, the sound switch and the nine best results,
// kept line by line as options.dat keeps them on disk.
namespace options {

constexpr int LineCount = 288;
inline const QString FileName = QStringLiteral("options.dat");

// The two lines that hold a window's left and top screen coordinates.
struct PositionLines {
    int left;
    int top;
};
constexpr PositionLines MainWindowLines{0, 1};
constexpr PositionLines AboutLines{2, 3};
constexpr PositionLines DialogLines{4, 5};
constexpr PositionLines HelpLines{6, 7};
constexpr PositionLines RecordsLines{8, 9};

// "1" while the sound is switched off, "0" while it is on.
constexpr int SoundOffLine = 10;

constexpr int Places = 9;
// Place p (1 to 9) keeps its name in line 269 + p and its score in line 278 + p.
constexpr int FirstNameLine = 270;
constexpr int FirstScoreLine = 279;

// The list a first run starts from: no positions, the sound off and a table of nine
// "Неизвестный" from 405 down to 45.
void fillDefaults(platform::LineList& list);

// The best-result label: the name and the score of place 1.
QString bestResult(const platform::LineList& list);

// Where a window stands when the options hold no place for it.
struct DesignPlace {
    PositionLines lines;
    int left;
    int top;
};

// Completes a list read from a file that ends early (cut short, or a NUL byte in the
// middle) with what a first run would have in the lines it lacks, so that no line is
// missing: a window whose place is cut off stands at its design place, the sound is off
// and the table's missing rows are the default ones. Lines that were read stay as they
// are. True when anything was missing.
bool completeMissingLines(platform::LineList& list, const std::vector<DesignPlace>& windows);

// Keeps a copy of the options file in `folder` as options.dat.bak, replacing an older
// copy; false when the copy could not be made.
inline const QString BackupName = QStringLiteral("options.dat.bak");
bool keepBackup(const QString& folder);

// Removes the temporary files that a write of the options file into `folder` leaves when
// the program is killed in the middle of it, those made before `before`.
void removeStrayTemporaries(const QString& folder, const QDateTime& before);

} // namespace options
