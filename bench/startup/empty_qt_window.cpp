// The floor of a Qt Widgets program: an empty window of the main window's size. Built
// twice: as it is, and with ZELVO_OPEN_AUDIO_SINK, when it first opens an audio sink on
// the default output the way each of the game's resident wave players does (the output
// asked for, the format checked, the sink made), which is the floor of our stack.
#include <QApplication>
#include <QWidget>

#ifdef ZELVO_OPEN_AUDIO_SINK
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <memory>
#endif

int main(int argc, char* argv[])
{
    // As the game does: the raster engine only.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    QWidget window;
    window.resize(583, 579);
#ifdef ZELVO_OPEN_AUDIO_SINK
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::unique_ptr<QAudioSink> sink;
    if (!device.isNull() && device.isFormatSupported(format))
        sink = std::make_unique<QAudioSink>(device, format);
#endif
    window.show();
    return QApplication::exec();
}
