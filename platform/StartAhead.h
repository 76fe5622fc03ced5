#pragma once

#include <thread>

namespace zelvo::platform {

// What the first window asks of the desktop at once, asked for on threads of their own
// as soon as the application is made, while the program reads its files and builds its
// windows: the machine's fonts read into Qt's font database, for the first label, and
// the connection to the session bus, through which Qt's accessibility meets the screen
// reader at the first accessible name. Qt guards both with locks of its own: whatever
// asks for them on this thread waits only for the rest of the work begun.
class StartAhead {
public:
    StartAhead();
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

private:
    std::thread m_fonts;
    std::thread m_sessionBus;
};

} // namespace zelvo::platform
