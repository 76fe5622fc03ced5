#include "ErrorBox.h"
#include "ZelvoProgram.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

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

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("Zelvo needs a graphical display. / Для игры Zelvo нужен графический экран.\n", stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}

void releaseMessages()
{
    qInstallMessageHandler(releasedHandler);
    for (const HeldMessage& message : heldMessages)
        releasedHandler(
            message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[])
{
    // The game draws with the raster engine only; not loading the OpenGL integration
    // shows the window about 15 ms sooner.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    releasedHandler = qInstallMessageHandler(holdMessage);
    QApplication application(argc, argv);
    releaseMessages();
    QApplication::setDesktopFileName(QStringLiteral("org.zelvo.Zelvo"));
    QApplication::setApplicationDisplayName(platform::applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    // Everything the player reads is Russian, the toolkit's own dialogs and buttons too.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    // An error that escapes the start or the event loop is shown; the windows made so
    // far are then destroyed in order, and the program still ends normally.
    ZelvoProgram program;
    platform::guarded([&] {
        program.createWindows([] { return static_cast<std::int64_t>(std::time(nullptr)); });
        program.run();
    });
    return 0;
}
