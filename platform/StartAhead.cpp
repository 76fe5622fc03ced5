#include "platform/StartAhead.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>

namespace zelvo::platform {

StartAhead::StartAhead()
    : m_fonts([] { QFontDatabase::families(); })
{
    // Only the desktops' platforms meet the screen reader over the session bus.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform == QLatin1String("wayland"))
        m_sessionBus = std::thread([] { QDBusConnection::sessionBus(); });
}

StartAhead::~StartAhead()
{
    m_fonts.join();
    if (m_sessionBus.joinable())
        m_sessionBus.join();
}

} // namespace zelvo::platform
