#include "ErrorBox.h"
#include "Language.h"
#include "ZelvoProgram.h"

#include <QApplication>
#include <QIcon>

#include <ctime>

int main(int argc, char* argv[])
{
    // The game draws with the raster engine only; not loading the OpenGL integration
    // shows the window about 15 ms sooner.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    // The program's name, not a display name: Qt would append a display name to every
    // window's title ("Внимание — Zelvo"), and the boxes keep exactly the captions they
    // are given. The display name falls back to this name wherever Qt asks for it (the
    // accessible name of the program, the title of a window that has none).
    QApplication::setApplicationName(platform::applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    platform::speakRussian();

    // An error that escapes the start or the event loop is shown; the windows made so
    // far are then destroyed in order, and the program still ends normally.
    ZelvoProgram program;
    platform::guarded([&] {
        program.createWindows([] { return static_cast<std::int64_t>(std::time(nullptr)); });
        program.run();
    });
    return 0;
}
