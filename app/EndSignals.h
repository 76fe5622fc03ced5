#pragma once

#include <QSocketNotifier>

#include <memory>

namespace zelvo::app {

// The signals by which a session ends its programs: SIGTERM at a logout or a shut-down,
// SIGHUP when the session or the terminal goes, SIGINT for Ctrl+C. Each ends the program
// as its Exit button does: the event loop ends, modal windows' loops with it, and the
// windows are destroyed with the options written, with exit code 0. A signal handler
// may do next to nothing safely, so it only writes a byte to a pipe that the event loop
// watches. Made after the application object, while nothing has started yet.
class EndSignals {
public:
    EndSignals();
    ~EndSignals();

    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // True once a signal has come. One that comes while a start-up message box is open
    // ends only that box's loop, so the main loop must then not start at all.
    bool received() const { return m_received; }

private:
    void end();

    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_received = false;
};

} // namespace zelvo::app
