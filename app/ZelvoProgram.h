#pragma once

#include "engine/Game.h"
#include "windows/FormWindow.h"

#include <memory>
#include <vector>

namespace zelvo::app {

// The program's five windows from start-up to shut-down: created in their fixed order,
// each running its creation handler, and destroyed in the reverse order, each running
// its destruction handler exactly once, so that the main window, last, writes what the
// others stored in the options list.
class ZelvoProgram {
public:
    ZelvoProgram() = default;
    ~ZelvoProgram();

    ZelvoProgram(const ZelvoProgram&) = delete;
    ZelvoProgram& operator=(const ZelvoProgram&) = delete;

    void createWindows(engine::CalendarTime now);
    // Shows the main window and runs the events until the program is told to end.
    void run();

private:
    template <typename Window, typename... Arguments> void create(Window*& global, Arguments&&... arguments);

    std::vector<std::unique_ptr<windows::FormWindow>> m_windows;
};

} // namespace zelvo::app
