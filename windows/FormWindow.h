#pragma once

#include "platform/PictureWindow.h"

namespace zelvo::windows {

// A window of the game: made once at start-up, when its creation handler runs, and
// destroyed once at shut-down, when its destruction handler runs first.
class FormWindow : public platform::PictureWindow {
    Q_OBJECT

public:
    using PictureWindow::PictureWindow;

    virtual void FormCreate() = 0;
    void FormDestroy() { storeState(); }
    // Keeps what the window carries to the next run: at shut-down, and whenever the
    // options are written during the run.
    virtual void storeState() = 0;
};

} // namespace zelvo::windows
