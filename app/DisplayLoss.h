#pragma once

#include <functional>

namespace zelvo::app {

// The display lost is an end like a logout. When the X server goes away (a session that
// takes it down before its programs, a server killed), Qt's xcb plugin says "The X11
// connection broke" and ends the process there and then with exit code 1, from within
// the event loop, so that none of the program's own shut-down would run. Qt's message is
// the last word before that exit, and the only place to act on it: the program then runs
// the end it is given, the writes a logout makes, and leaves with exit code 0. Made once
// the program's windows may exist; until it is destroyed.
class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> end);
    ~DisplayLoss();

    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
};

} // namespace zelvo::app
