#pragma once

#include "Game.h"

#include <memory>

class TfrmZelvo;

// The program's windows from start-up to shut-down: created in their fixed order, each
// running its creation handler, and destroyed in the reverse order, each running its
// destruction handler exactly once.
class ZelvoProgram {
public:
    explicit ZelvoProgram(zelvo::CalendarTime now);
    ~ZelvoProgram();

    ZelvoProgram(const ZelvoProgram&) = delete;
    ZelvoProgram& operator=(const ZelvoProgram&) = delete;

    // Shows the main window and runs the events until the program is told to end.
    void run();

private:
    std::unique_ptr<TfrmZelvo> m_zelvo;
};
