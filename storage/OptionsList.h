#pragma once

#include "LineList.h"

#include <QString>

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

} // namespace options
