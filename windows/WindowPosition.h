#pragma once

#include "storage/Options.h"

#include <QPoint>
#include <QWidget>

namespace zelvo::windows {

// Moves the window to the left and then the top its two lines hold; a line that is not
// a number stops it there with the integer error, the left perhaps already applied.
// A place wholly outside every screen (one unplugged since) would leave a borderless
// window out of reach for good: the window then stays where it was, at its design place.
// A place is bounded first, a million pixels or so either way, so that no number a line
// holds makes the window's rectangle overflow.
void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines);

void storePosition(QPoint place, storage::Options& list, storage::PositionLines lines);

} // namespace zelvo::windows
