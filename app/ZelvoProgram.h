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
    // Runs every window's destruction handler, the main window's last: the side windows
    // keep their places in the options list, and the main window its own place and the
    // sound switch, and writes the list to options.dat. The end of the program does it,
    // and so does a ranking as soon as it has entered a result.
    void writeOptions();

private:
    template <typename Window, typename... Arguments> void create(Window*& global, Arguments&&... arguments);

    storage::Preferences m_preferences;
    std::vector<std::unique_ptr<windows::FormWindow>> m_windows;
};

} // namespace zelvo::app
