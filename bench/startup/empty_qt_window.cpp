// The floor of a Qt Widgets program: an empty window of the main window's size. Built
// twice: as it is, and with ZELVO_OPEN_SOUND_STREAM, when it first opens a wave player on
// the first sound of the folder it starts in, exactly as each of the game's resident
// players opens (the connection to the sound server made, the file read, the stream
// made), which is the floor of our stack.
#include <QApplication>
#include <QWidget>

#ifdef ZELVO_OPEN_SOUND_STREAM
#include "platform/WavePlayer.h"
#endif

int main(int argc, char* argv[])
{
    // As the game does: the raster engine only.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    QWidget window;
    window.resize(583, 579);
#ifdef ZELVO_OPEN_SOUND_STREAM
    zelvo::platform::WavePlayer player;
    player.setFileName(QStringLiteral("z1.wav"));
    player.open();
#endif
    window.show();
    return QApplication::exec();
}
