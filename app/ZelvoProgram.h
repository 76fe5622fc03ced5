#pragma once

#include "engine/Game.h"
#include "storage/Preferences.h"
#include "windows/FormWindow.h"

#include <memory>
#include <vector>

namespace zelvo::app {

// The program's five windows from start-up to shut-down: created in their fixed order,
// each running its creation handler, and destroyed in the reverse order after the
// options are written a last time.
class ZelvoProgram {
public:
    explicit ZelvoProgram(storage::Preferences preferences = {})
        : m_preferences(preferences)
    {
    }
    ~ZelvoProgram();

    ZelvoProgram(const ZelvoProgram&) = delete;
    ZelvoProgram& operator=(const ZelvoProgram&) = delete;

    void createWindows(engine::CalendarTime now);
    // Shows the main window and runs the events until the program is told to end.
    void run();
    // Every window keeps what it carries to the next run, the main window last: the side
    // windows their places in the options list, and the main window its own place and the
    // sound switch, and it writes the list to options.dat. A ranking does it as soon as it
    // has entered a result; the end of the program runs the destruction handlers, which
    // do the same.
    void writeOptions();

private:
    template <typename Window, typename... Arguments> void create(Window*& global, Arguments&&... arguments);
    // Runs a handler of every window, each apart, so that one that fails does not stop the others.
    void eachWindowLastFirst(void (windows::FormWindow::*handler)());

    storage::Preferences m_preferences;
    std::vector<std::unique_ptr<windows::FormWindow>> m_windows;
};

} // namespace zelvo::app
