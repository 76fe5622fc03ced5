#pragma once

#include "windows/layout/Control.h"
#include "windows/layout/MainWindowLayout.h"

// The side windows' sizes and controls, bottom first, as their designer placed them. Each
// window's background lies under all of them at (0, 0). Rows 0 to a window's BandBottom
// are its title band: they drag the window, and its background paints the band over them,
// the last of them the rim of the panel below.
namespace zelvo::windows::layout {

// The help's words stand in two boxes, the rules under the heading and the keys under them,
// one row for each entry of the key table in its order and a last row for the keys of the
// preferences; HelpKeyRows rows have room. Under the keys, the foot of the panel: its row
// of balls and the Go Home button. The window is as tall as its words need.
constexpr int HelpWindowWidth = 259;
constexpr int HelpWindowHeight = 570;
constexpr int HelpWindowBandBottom = 18;
constexpr Box HelpRulesBox{16, 86, 228, 115};
constexpr int HelpKeyRowPitch = 12;
constexpr int HelpKeyRows = 24;
constexpr Box HelpKeysBox{16, HelpRulesBox.top + HelpRulesBox.height + 7, 228, HelpKeyRows* HelpKeyRowPitch};
constexpr int HelpFootTop = HelpKeysBox.top + HelpKeysBox.height;
inline constexpr std::array HelpWindow{
    picture("Image3", 88, 513),
    picture("Image4", 88, 513, false),
    picture("Tartila01", 152, 32),
    picture("Image7", 223, 3),
    picture("Image8", 223, 3, false),
};
static_assert(namesAreUnique(HelpWindow));
// The foot keeps the distances it was designed with: the button 17 pixels under the keys,
// the window's edge 74.
static_assert(HelpWindow[indexOf(HelpWindow, "Image3")].top == HelpFootTop + 17);
static_assert(HelpWindowHeight == HelpFootTop + 74);
// No taller than the main window, so that it opens whole on any screen the main window fits;
// and of an even height, so that at 1.5 times it takes whole pixels, where half a pixel
// more would round it past the foot of a screen it just fits.
static_assert(HelpWindowHeight <= MainWindowHeight && HelpWindowHeight % 2 == 0);

constexpr int AboutWindowWidth = 274;
constexpr int AboutWindowHeight = 295;
constexpr int AboutWindowBandBottom = 18;
inline constexpr std::array AboutWindow{
    picture("Image7", 87, 237),
    picture("Image8", 87, 237, false),
    picture("Image2", 237, 1),
    picture("Image3", 237, 1, false),
};
static_assert(namesAreUnique(AboutWindow));

// The results window: its rows of results lie under its buttons, one row every
// RecordRowPitch pixels; a name's left edge and the box the first score is right-aligned in.
constexpr int RecordsWindowWidth = 372;
constexpr int RecordsWindowHeight = 458;
constexpr int RecordsWindowBandBottom = 27;
constexpr int RecordRowTop = 136;
constexpr int RecordRowPitch = 24;
constexpr int RecordRowPixels = 13;
constexpr int RecordNameLeft = 32;
constexpr Box RecordScore{250, RecordRowTop, 90, 16};
// The heading of the untimed table, under the window's own, its right edge the scores'.
constexpr Box RecordsPaceHeading{200, 90, 140, 16};
// The marker behind the row that a new result has just entered, at the first row; it
// moves down a row pitch for each place below. Its picture is one column of the band,
// stretched to this width.
constexpr Box NewResultMarker{22, RecordRowTop - 3, 328, 22};
inline constexpr std::array RecordsWindow{
    picture("imGoHome01", 136, 400),
    picture("imGoHome03", 136, 400),
    picture("imExit01", 339, 8),
    picture("imExit02", 339, 8, false),
};
static_assert(namesAreUnique(RecordsWindow));

// The new-result dialog: its close cross, and above its background the name field and
// the OK button.
constexpr int DialogWidth = 300;
constexpr int DialogHeight = 177;
constexpr int DialogBandBottom = 18;
inline constexpr std::array Dialog{
    picture("Image2", 262, 4),
};
static_assert(namesAreUnique(Dialog));
constexpr Box NameField{156, 82, 121, 21};
constexpr Box OkButton{104, 128, 75, 25};

} // namespace zelvo::windows::layout
