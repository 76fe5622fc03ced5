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

} // namespace zelvo::platform
