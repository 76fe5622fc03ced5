#include "app/FittedApplication.h"

#include "platform/MessageBoxes.h"
#include "windows/ScreenFit.h"

#include <QCoreApplication>
#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace zelvo::app {

FittedApplication::FittedApplication(int argc, char** argv)
    : m_arguments(argv, argv + argc)
{
    // The first label makes Qt start fontconfig, which reads its configuration files and
    // font caches on the way to the first window. Started here, on a second thread, that
    // reading overlaps the connection to the display (the window shows some 5 ms sooner,
    // docs/design.md), and Qt finds the configuration loaded, the very one it would have
    // loaded itself. Qt destroys fontconfig's configuration with its application: held
    // here as well, the one configuration read serves the application made again below.
    std::thread fontConfiguration([] {
        FcInit();
        FcConfigReference(nullptr);
    });
    make();
    fontConfiguration.join();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double factor = screen->devicePixelRatio();
    m_lowered = windows::loweredSize(factor, screen->availableGeometry().size() * factor);
    if (!m_lowered)
        return;
    // The factor Qt was given is the desktop's own one times the player's size; the
    // platform's own scale comes on top of it.
    bool given = false;
    const double set = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    qputenv(
        "QT_SCALE_FACTOR", QByteArray::number((given && set > 0 ? set : 1.0) * storage::factorOf(*m_lowered) / factor));
    m_application.reset();
    make();
}

void FittedApplication::make()
{
    m_given = m_arguments;
    m_given.push_back(nullptr);
    m_givenCount = int(m_arguments.size());
    m_application.emplace(m_givenCount, m_given.data());
}

bool tellLowering(std::optional<storage::WindowScale> lowered, storage::Preferences& preferences)
{
    if (lowered == preferences.lowered)
        return false;
    preferences.lowered = lowered;
    if (lowered) {
        const QString size = windows::sizeText(preferences.scale);
        platform::showInformation(QCoreApplication::translate("Zelvo", "Размер окна"),
            QCoreApplication::translate("Zelvo",
                "Окна игры размером %1 не помещаются на этом экране, поэтому открыты меньше. "
                "Размер %1 сохранён для экрана побольше.")
                .arg(size));
    }
    return true;
}

} // namespace zelvo::app
