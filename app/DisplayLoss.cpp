#include "app/DisplayLoss.h"

#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zelvo::app {
namespace {

std::function<void()> endOfTheProgram;
QtMessageHandler previousHandler = nullptr;

// Qt 6 says it in one of two ways, the xcb connection's and Xlib's: "The X11 connection
// broke (error 1). Did the X11 server die?" and "The X11 connection broke: I/O error
// (code 1)".
bool tellsTheDisplayLost(const QString& text)
{
    return text.startsWith(QLatin1String("The X11 connection broke"));
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The message goes out as ever: a log keeps why the program ended.
    previousHandler(type, context, text);
    const QCoreApplication* application = QCoreApplication::instance();
    if (type != QtWarningMsg || !tellsTheDisplayLost(text) || !application
        || QThread::currentThread() != application->thread())
        return;
    // Once: nothing the end does may start it again.
    static bool ending = false;
    if (std::exchange(ending, true))
        return;
    // No box can be shown any more, nor its loop run: what the end has to say goes where
    // Qt's own message went.
    platform::setMessageSink([](platform::MessageIcon, const QString&, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return false;
    });
    endOfTheProgram();
    std::fflush(nullptr);
    // Qt's exit would run the static destructors under the threads still running (the
    // sound server's among them); everything the program keeps is written by now.
    std::_Exit(0);
}

} // namespace

DisplayLoss::DisplayLoss(std::function<void()> end)
{
    endOfTheProgram = std::move(end);
    previousHandler = qInstallMessageHandler(watchMessage);
}

DisplayLoss::~DisplayLoss()
{
    qInstallMessageHandler(previousHandler);
    endOfTheProgram = nullptr;
}

} // namespace zelvo::app
