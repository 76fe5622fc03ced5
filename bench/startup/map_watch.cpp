// Starts a program and reports when its first top-level window is mapped and when that
// window is first painted, timed from the fork. Usage: map_watch TIMEOUT_S PROGRAM [ARGUMENTS...]
//
// The watcher selects SubstructureNotify on the root window before it forks, so no map
// can slip by, and then blocks on the X connection: the time it reports is when the
// server told it, not the next turn of a polling loop. Without a window manager a
// top-level window is a child of the root, and its MapNotify reaches the root's
// listeners. A window counts when _NET_WM_PID names the child or is not set (a bare
// Xlib window sets none unless it wants to); override-redirect windows (menus, tooltips,
// splash screens that bypass a window manager) do not count.
//
// The first paint is the first drawing the X server takes into the mapped window, as the
// DAMAGE extension reports it: the program's first frame (or, for a window with a
// background of its own, the server's painting of that background as it maps). A damage
// record is made on every top-level window as it is created, before it can be mapped or
// drawn into, so no paint slips by either; drawing into a window that is not yet mapped
// reaches no pixel and is no paint.
//
// Prints "PID MAP_MS PAINT_MS" on standard output once the window is painted, then stays
// until the program ends and exits with its status, so that whoever reads the line can
// measure the running program and end it by its PID. Prints "PID timeout" and ends the
// program when no window shows and paints within TIMEOUT_S seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The pid in the window's _NET_WM_PID, 0 when it has none.
long windowPid(Display* display, Window window, Atom netWmPid)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window may be gone before the watcher's request about it arrives; Xlib's own handler
// would end the watcher.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

int exitStatus(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) < 0)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch TIMEOUT_S PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const double timeoutMs = std::atof(argv[1]) * 1000;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_watch: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double started = nowMs();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    Window mapped = None;
    double mappedMs = 0;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root
                && !event.xcreatewindow.override_redirect) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
                continue;
            }
            if (mapped == None && event.type == MapNotify && event.xmap.event == root
                && !event.xmap.override_redirect) {
                const double ms = nowMs() - started;
                const long pid = windowPid(display, event.xmap.window, netWmPid);
                if (pid != 0 && pid != child)
                    continue;
                mapped = event.xmap.window;
                mappedMs = ms;
                continue;
            }
            if (mapped == None || event.type != damageEvent + XDamageNotify)
                continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable != mapped)
                continue;
            std::printf("%d %.2f %.2f\n", static_cast<int>(child), mappedMs, nowMs() - started);
            std::fflush(stdout);
            XCloseDisplay(display);
            return exitStatus(child);
        }
        const double left = timeoutMs - (nowMs() - started);
        int ended = 0;
        if (left <= 0 || waitpid(child, &ended, WNOHANG) == child) {
            std::printf("%d %s\n", static_cast<int>(child), left <= 0 ? "timeout" : "ended");
            std::fflush(stdout);
            if (left <= 0) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }
            return 1;
        }
        poll(&connection, 1, static_cast<int>(left < 100 ? left + 1 : 100));
    }
}
