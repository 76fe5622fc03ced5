#include "platform/WindowSystem.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace zelvo::platform {
namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> theWindow;
    return theWindow;
}

} // namespace

bool onWayland()
{
    // Qt's Wayland plugins are all named after it: "wayland", "wayland-egl", ...
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool compositorDrawsWindows()
{
    // An X client of a Wayland session runs on XWayland, whose windows the compositor
    // draws; it may mask them or not (Weston does not).
    return onWayland() || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

void setMainWindow(QWidget* window)
{
    mainWindow() = window;
}

QWidget* windowToStandOver()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* main = mainWindow();
    return main && main->isVisible() ? main : nullptr;
}

KeyboardReturn::KeyboardReturn()
    : m_window(QApplication::activeWindow() ? QApplication::activeWindow() : windowToStandOver())
{
}

KeyboardReturn::~KeyboardReturn()
{
    if (!m_window || !m_window->isVisible())
        return;
    // A window manager may have given the window the focus while the dialog still was
    // the active window: Qt then lets the window's activation go with the dialog, and
    // asking the window system again changes nothing there.
    if (m_window->windowHandle() == QGuiApplication::focusWindow())
        QApplication::setActiveWindow(m_window);
    else
        m_window->activateWindow();
}

} // namespace zelvo::platform
