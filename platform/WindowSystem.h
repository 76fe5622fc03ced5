#pragma once

#include <QPointer>
#include <QWidget>

namespace zelvo::platform {

// Whether the windows are Wayland surfaces. A Wayland compositor places every window
// itself: a program can neither set nor learn where one stands (Qt reports places of its
// own making), it holds the pointer for popups only, and a window's mask shapes only
// where the window takes the pointer, not what it shows.
bool onWayland();
// Whether a Wayland compositor draws the windows, natively or through XWayland: what a
// window's picture leaves transparent then shows what lies behind, as it does nowhere
// on a bare X server.
bool compositorDrawsWindows();

// The window the program's other windows stand over: the side windows, the message
// boxes and the file dialogs are its transients, so that no desktop hides them behind
// it or gives it the keys while they are open.
void setMainWindow(QWidget* window);
// What a window opened now stands over, its transient parent: the modal window on top
// of the others, else the main window while it is shown; none before that.
QWidget* windowToStandOver();

// Hands the keyboard back, as the modal window, box or file dialog it guards closes, to
// the window that had it when that opened, or else to the one it stood over. Without a
// window manager nothing else does: the window that opened it would stay inactive and
// deaf to its keys, and a screen reader would hear of no window at all.
class KeyboardReturn {
public:
    KeyboardReturn();
    ~KeyboardReturn();
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;

    // The window that opens next takes the keyboard itself, and none is activated between.
    void passOn() { m_window = nullptr; }

private:
    QPointer<QWidget> m_window;
};

} // namespace zelvo::platform
