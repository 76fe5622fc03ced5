#include "ErrorBox.h"
#include "ZelvoProgram.h"

#include <QApplication>
#include <QIcon>

#include <ctime>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(platform::applicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

    // An error that escapes the start or the event loop is shown, the windows made so
    // far are destroyed in order, and the program still ends normally.
    std::unique_ptr<ZelvoProgram> program;
    platform::guarded([&] {
        program = std::make_unique<ZelvoProgram>([] { return static_cast<std::int64_t>(std::time(nullptr)); });
        program->run();
    });
    program.reset();
    return 0;
}
