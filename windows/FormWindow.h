#pragma once

#include "platform/PictureWindow.h"

namespace zelvo::windows {

// A window of the game: made once at start-up, when its creation handler runs, and
// destroyed once at shut-down, when its destruction handler runs first. That handler
// only keeps what the window carries to the next run, so it also runs whenever the
// options are written during the run.
class FormWindow : public platform::PictureWindow {
    Q_OBJECT

public:
    using PictureWindow::PictureWindow;

    virtual void FormCreate() = 0;
    virtual void FormDestroy() = 0;
};

} // namespace zelvo::windows
