#include "app/DisplayLoss.h"
#include "app/EndSignals.h"
#include "app/FittedApplication.h"
#include "app/FolderLock.h"
#include "app/LaunchOptions.h"
#include "app/WindowIcon.h"
#include "app/ZelvoProgram.h"
#include "platform/ErrorBox.h"
#include "platform/Language.h"
#include "platform/MessageBoxes.h"
#include "platform/StartAhead.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Qt ends the process with a fatal message and an abort when no platform plugin can
// start, which is what happens without a display. While the application starts, its
// messages are held back: on success they go out as they would have, on the fatal one
// the player reads one plain line instead of Qt's diagnostics and a core dump.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler releasedHandler = nullptr;

void releaseMessages()
{
    qInstallMessageHandler(releasedHandler);
    for (const HeldMessage& message : heldMessages)
        releasedHandler(
            message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    heldMessages.clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only the platform plugin's failure means there is no display; any other fatal
    // message is Qt's own to tell, with what led to it.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fputs("Zelvo needs a graphical display. / Для игры Zelvo нужен графический экран.\n", stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
    if (type == QtFatalMsg)
        releaseMessages();
}

// Every window, picture, click and place of the game is in the pixels it was designed in;
// Qt multiplies them all by its scale factor, and draws the 2x pictures whenever it is
// above 1. The factor is read once, as the application is made. A factor the desktop
// has set already is kept, and the player's size comes on top of it; where the windows
// would not fit the screen then, the application lowers it (FittedApplication).
void applyScale(zelvo::storage::WindowScale scale)
{
    const double factor = zelvo::storage::factorOf(scale);
    if (factor == 1.0)
        return;
    bool given = false;
    const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((given && desktop > 0 ? desktop : 1.0) * factor));
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const zelvo::app::LaunchOptions options = zelvo::app::parseLaunchOptions(arguments);
    // Said as the launcher says its own refusals, under the name the player types.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "zelvo: %s\n", qPrintable(options.error));
        return 2;
    }
    if (options.checkOnly)
        return 0;
    // The data folder is the current one; the size must be known before Qt starts.
    const QString folder = QDir::currentPath();
    zelvo::storage::Preferences preferences = zelvo::storage::Preferences::read(folder);
    options.applyTo(preferences);
    applyScale(preferences.scale);

    // The game draws with the raster engine only, and needs no OpenGL integration. Qt
    // 6.4 loads none for raster windows anyway; this keeps a Qt that would from doing so
    // on the way to the first window (docs/design.md has the measured start-up).
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Qt 6.4 asks the desktop once, as its accessibility starts, whether a screen reader
    // wants the program, and never again: a game started before the desktop's
    // accessibility was switched on would stay out of the screen reader's reach for good.
    // Always on, the program joins the accessibility bus wherever the desktop runs one,
    // as GTK programs do, and Qt sends it only the events some listener has asked for.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    releasedHandler = qInstallMessageHandler(holdMessage);
    const zelvo::app::FittedApplication application(argc, argv);
    const zelvo::platform::StartAhead startAhead;
    zelvo::app::EndSignals endSignals;
    releaseMessages();
    // The program's name, not a display name: Qt would append a display name to every
    // window's title ("Внимание — Zelvo"), and the boxes keep exactly the captions they
    // are given. The display name falls back to this name wherever Qt asks for it (the
    // accessible name of the program, the title of a window that has none).
    QApplication::setApplicationName(zelvo::platform::applicationTitle());
    // The menu entry the desktop shows this program under.
    QApplication::setDesktopFileName(QStringLiteral("org.zelvo.Zelvo"));
    zelvo::app::giveTheIconAfterTheFirstPaint();
    zelvo::platform::speak(zelvo::platform::chosenEdition(preferences, QProcessEnvironment::systemEnvironment()));

    zelvo::app::FolderLock folderLock(folder);
    const zelvo::app::FolderLock::Taking taking = folderLock.take();
    if (taking == zelvo::app::FolderLock::Taking::HeldByALiveCopy) {
        zelvo::platform::showInformation(zelvo::platform::applicationTitle(), folderLock.refusal(taking));
        return 0;
    }
    if (taking == zelvo::app::FolderLock::Taking::InTheWay) {
        zelvo::platform::showError(zelvo::platform::applicationTitle(), folderLock.refusal(taking));
        return 0;
    }
    // Remembered from now on; a folder that cannot keep them still plays with them.
    if (zelvo::app::tellLowering(application.lowered(), preferences) || options.givesAny())
        preferences.write(folder);

    // An error that escapes the start or the event loop is shown; the windows made so
    // far are then destroyed in order, and the program still ends normally.
    zelvo::app::ZelvoProgram program(preferences);
    const zelvo::app::DisplayLoss displayLoss([&] {
        program.writeOptions();
        folderLock.release();
    });
    zelvo::platform::guarded([&] {
        program.createWindows([] { return static_cast<std::int64_t>(std::time(nullptr)); });
        if (!endSignals.received())
            program.run();
    });
    return 0;
}
