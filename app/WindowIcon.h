#pragma once

namespace zelvo::app {

// Gives every window of the program its icon (windows::windowIcon) once the first window
// the program shows has been painted. The icon in every size it is installed in is some
// 350 KiB of window property for each window made, a millisecond on the way to the first
// frame; a window manager and a task bar take the icon as well when it comes just after.
void giveTheIconAfterTheFirstPaint();

} // namespace zelvo::app
