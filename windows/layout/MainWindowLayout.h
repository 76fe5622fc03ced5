#pragma once

#include "windows/layout/Control.h"

// The main window's controls over the board, bottom first, as its designer placed them.
// The background (FON) lies under all of them at (0, 0), the cells and the keyboard's
// cursor stand where engine/BoardGeometry.h puts them.
namespace zelvo::windows::layout {

constexpr int MainWindowWidth = 583;
constexpr int MainWindowHeight = 579;

constexpr int ClockPixels = 19;
constexpr int BestResultPixels = 16;

inline constexpr std::array MainWindow{
    caption("Label2", 110, 33, ClockPixels, "1321321"),
    picture("imHelpMe01", 30, 264),
    picture("imRecords01", 30, 216),
    picture("imRules01", 30, 312),
    picture("imNewGame01", 30, 168),
    caption("Label1", 166, 92, BestResultPixels, ""),
    picture("imExit01", 505, 19),
    picture("imMinimize01", 466, 19),
    picture("imNewGame03", 30, 168, false),
    picture("imRecords03", 30, 216, false),
    picture("imHelpMe03", 30, 264, false),
    picture("imRules03", 30, 312, false),
    picture("imMinimize03", 466, 19, false),
    picture("imExit03", 505, 19, false),
    picture("imGameOver", 217, 294, false),
    caption("lblTime_H", 110, 60, ClockPixels, "99"),
    caption("Label3", 138, 60, ClockPixels, ":"),
    caption("lblTime_M", 146, 60, ClockPixels, "59"),
    caption("Label5", 174, 60, ClockPixels, ":"),
    caption("lblTime_S", 182, 60, ClockPixels, "59"),
    picture("imPause", 263, 294, false),
    picture("imMPause3", 164, 530),
    picture("imMPause2", 164, 530),
    picture("imMSound3", 262, 526),
    picture("imMSound2", 262, 526),
    picture("imMLoad3", 374, 526),
    picture("imMLoad2", 374, 526),
    picture("imMSave3", 470, 526),
    picture("imMSave2", 470, 526),
    picture("imMPause1", 163, 529, false),
    picture("imMSound1", 262, 526, false),
    picture("imMLoad1", 374, 526, false),
    picture("imMSave1", 470, 526, false),
};
static_assert(namesAreUnique(MainWindow));

// The game-over sign shows one of two pictures, drawn for its place and size: the clock
// ran out, or the board has no move left.
constexpr int GameOverWidth = 270;
constexpr int GameOverHeight = 45;
constexpr std::string_view GameOverTimeUp = "imGameOverTimeUp";
constexpr std::string_view GameOverNoMoves = "imGameOverNoMoves";

} // namespace zelvo::windows::layout
