#include "windows/FormWindow.h"

#include "windows/WindowPosition.h"

#include <QShowEvent>

namespace zelvo::windows {

void FormWindow::showEvent(QShowEvent* event)
{
    // Shown by the program, not given back by the window system, and not mapped yet.
    if (!event->spontaneous())
        keepOnScreens(*this, rowsShownWhole());
    PictureWindow::showEvent(event);
}

} // namespace zelvo::windows
