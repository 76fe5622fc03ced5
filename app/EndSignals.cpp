#include "app/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zelvo::app {
namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's read end and write end. The handler may run on any thread, so it touches
// nothing but the write end.
int pipeEnds[2] = {-1, -1};

void tellTheLoop(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a byte that ends the loop.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

EndSignals::EndSignals()
{
    // Without a pipe the signals keep their default action, which ends the program as
    // before, if without its options.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { end(); });
    handleWith(tellTheLoop);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    handleWith(SIG_DFL);
    m_notifier.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void EndSignals::end()
{
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) { }
    m_received = true;
    // Not quit(): it first closes every window and gives up when one refuses, as a
    // modal window does while it is shown. exit() ends every running loop, nested ones
    // included, and the handlers they ran in return as after their window closed.
    QCoreApplication::exit(0);
}

} // namespace zelvo::app
