#pragma once

#include "storage/Options.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace zelvo::windows {

// Moves the window to the left and then the top its two lines hold; a line that is not
// a number stops it there with the integer error, the left perhaps already applied.
// A place wholly outside every screen (one unplugged since) would leave a borderless
// window out of reach for good: the window then stays where it was, at its design place.
// Where the window system places every window itself (Wayland) the place is taken as it
// is, to be written back as it was read.
// A place is bounded first, a million pixels or so either way, so that no number a line
// holds makes the window's rectangle overflow.
void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines);

void storePosition(QPoint place, storage::Options& list, storage::PositionLines lines);

// Where a window of `size` at `place` stands with its top `rows` on the screens, whose
// available areas are `areas`: where it is when they are, else moved the least into the
// area it overlaps most, or into the first one (the primary screen's) when it overlaps
// none. Where it is wider than that area its right edge stands on the area's, and where
// the rows are taller its top on the area's top: every window has its drag strip along
// its top and its close button at its top right.
QPoint placeOnScreens(QPoint place, QSize size, int rows, const QList<QRect>& areas);

// Moves the window so that its top `rows` stand on the screens there are now. Where the
// window system places every window itself (Wayland), the window is left where it was
// given.
void keepOnScreens(QWidget& window, int rows);

} // namespace zelvo::windows
