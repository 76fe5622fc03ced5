#pragma once

#include "platform/PictureWindow.h"

namespace zelvo::windows {

// A window of the game: made once at start-up, when its creation handler runs, and
// destroyed once at shut-down, when its destruction handler runs first.
//
// Each time the program shows it, the window first moves, if it must, so that its drag
// strip stands on a screen, whichever screens there are by then: a place restored from
// another desktop, or a design place on a small screen, could leave it out of reach.
class FormWindow : public platform::PictureWindow {
    Q_OBJECT

public:
    using PictureWindow::PictureWindow;

    virtual void FormCreate() = 0;
    void FormDestroy() { storeState(); }
    // Keeps what the window carries to the next run: at shut-down, and whenever the
    // options are written during the run.
    virtual void storeState() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    // The rows from the top that the window brings onto the screen as it shows.
    virtual int rowsShownWhole() const { return dragLimit() + 1; }
};

} // namespace zelvo::windows
