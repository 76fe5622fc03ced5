#include "platform/WavePlayer.h"

#include "platform/SoundServer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <pulse/stream.h>

#include <algorithm>

namespace zelvo::platform {
namespace {

// What the server is asked to keep between a play and the ear while a sound plays: short,
// so that the click of a button is heard with the press.
constexpr pa_usec_t Latency = 40'000;
// Between sounds the corked stream asks for the longest latency the server likes: a
// short one, even corked, would make the server wake its output many times as often for
// every other program that plays meanwhile.
constexpr pa_usec_t RestingLatency = 2'000'000;
constexpr pa_usec_t HeadStart = 1'000'000;

pa_sample_spec sampleSpec(const WaveFormat& format)
{
    pa_sample_spec spec{};
    spec.format = format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = format.rate;
    spec.channels = static_cast<quint8>(format.channels);
    return spec;
}

// The operations started here are followed only through their callbacks.
void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

pa_buffer_attr bufferFor(pa_usec_t latency, const pa_sample_spec& spec)
{
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<quint32>(-1);
    buffer.tlength = static_cast<quint32>(pa_usec_to_bytes(latency, &spec));
    // Played as soon as the first samples arrive; the stream is corked between sounds.
    buffer.prebuf = 0;
    buffer.minreq = static_cast<quint32>(-1);
    buffer.fragsize = static_cast<quint32>(-1);
    return buffer;
}

// Asked before the samples that need it and after the last of them, in the order of the
// stream's other requests.
void askLatency(pa_stream* stream, pa_usec_t latency)
{
    const pa_buffer_attr buffer = bufferFor(latency, *pa_stream_get_sample_spec(stream));
    forget(pa_stream_set_buffer_attr(stream, &buffer, nullptr, nullptr));
}

} // namespace

// The samples are decoded here, so that open() fails on the spot for a bad file and
// play() starts without touching the disk.
// The server is asked for as the player is made: its answer comes while the program
// makes the rest of its windows, rather than being waited for as the player opens.
WavePlayer::WavePlayer(QObject* parent)
    : QObject(parent)
    , m_server(SoundServer::shared())
{
    connect(m_server.get(), &SoundServer::lost, this,
        [this] { emit failed(QCoreApplication::translate("Zelvo", "Пропала связь со звуковым сервером")); });
}

WavePlayer::~WavePlayer()
{
    close();
}

void WavePlayer::open()
{
    close();
    WaveFile wave = WaveFile::load(m_fileName);
    const auto noOutput = [this](const QString& reason) {
        return NoSoundOutput(QCoreApplication::translate("Zelvo", "Не удаётся воспроизвести %1: %2")
                                 .arg(m_fileName, reason)
                                 .toStdString());
    };
    if (const QString failure = m_server->failure(); !failure.isEmpty())
        throw noOutput(failure);

    const pa_sample_spec spec = sampleSpec(wave.format());
    const pa_buffer_attr buffer = bufferFor(RestingLatency, spec);

    const SoundServer::Lock lock(*m_server);
    pa_stream* stream
        = pa_stream_new(m_server->context(), QFileInfo(m_fileName).fileName().toUtf8().constData(), &spec, nullptr);
    if (!stream)
        throw noOutput(QCoreApplication::translate("Zelvo", "звуковой сервер не принял звук"));
    pa_stream_set_state_callback(stream, &WavePlayer::onStateChanged, this);
    pa_stream_set_write_callback(stream, &WavePlayer::onWritable, this);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        throw noOutput(QCoreApplication::translate("Zelvo", "звуковой сервер не принял звук"));
    }
    m_wave = std::move(wave);
    m_stream = stream;
}

void WavePlayer::close()
{
    if (!m_stream)
        return;
    const SoundServer::Lock lock(*m_server);
    cancelDrain();
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    m_startWhenReady = false;
    m_playing = false;
}

void WavePlayer::play()
{
    if (!m_stream)
        throw AppError("No MCI device open");
    const SoundServer::Lock lock(*m_server);
    if (m_playing)
        return;
    m_playing = true;
    m_written = 0;
    // A player opened a moment ago starts its sound as soon as the server has made its stream.
    if (pa_stream_get_state(m_stream) == PA_STREAM_READY)
        startSound();
    else
        m_startWhenReady = true;
}

// The sound has ended when the server has drained the stream: then it has played every
// sample written, and nothing of the sound is left to cut.
bool WavePlayer::isPlaying() const
{
    if (!m_stream)
        return false;
    const SoundServer::Lock lock(*m_server);
    return m_playing;
}

bool WavePlayer::hasOutput()
{
    return SoundServer::shared()->failure().isEmpty();
}

void WavePlayer::cancelDrain()
{
    if (!m_draining)
        return;
    pa_operation_cancel(m_draining);
    pa_operation_unref(m_draining);
    m_draining = nullptr;
}

void WavePlayer::startSound()
{
    askLatency(m_stream, Latency);
    // A good head start, so that a server slow to ask for more never runs dry: the part
    // of a sound written after it was due would be skipped.
    feed(std::max(pa_stream_writable_size(m_stream), pa_usec_to_bytes(HeadStart, pa_stream_get_sample_spec(m_stream))));
    forget(pa_stream_cork(m_stream, 0, nullptr, nullptr));
}

void WavePlayer::feed(size_t wanted)
{
    // Between sounds, and once the whole sound is written, the server is given nothing.
    if (!m_playing || m_draining)
        return;
    const QByteArray& samples = m_wave.samples();
    const auto count = std::min<size_t>(wanted, static_cast<size_t>(samples.size() - m_written));
    if (count > 0)
        pa_stream_write(m_stream, samples.constData() + m_written, count, nullptr, 0, PA_SEEK_RELATIVE);
    m_written += static_cast<qsizetype>(count);
    // Once all is written, the server plays it out, and the stream is corked until the
    // next sound: an idle player keeps no output awake.
    if (m_written == samples.size())
        m_draining = pa_stream_drain(m_stream, &WavePlayer::onDrained, this);
}

void WavePlayer::reportFailure(const QString& reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, why = QCoreApplication::translate("Zelvo", "Не удаётся воспроизвести %1: %2").arg(m_fileName, reason)] {
            emit failed(why);
        },
        Qt::QueuedConnection);
}

// The callbacks run on libpulse's thread, under the server's lock.
void WavePlayer::onStateChanged(pa_stream* stream, void* self)
{
    auto* player = static_cast<WavePlayer*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (player->m_startWhenReady) {
            player->m_startWhenReady = false;
            player->startSound();
        }
        break;
    case PA_STREAM_FAILED:
        // When the whole connection broke, the server reports that once for every player.
        if (pa_context_get_state(pa_stream_get_context(stream)) == PA_CONTEXT_READY)
            player->reportFailure(QCoreApplication::translate("Zelvo", "звуковой сервер не принял звук"));
        break;
    default:
        break;
    }
}

void WavePlayer::onWritable(pa_stream*, size_t wanted, void* self)
{
    static_cast<WavePlayer*>(self)->feed(wanted);
}

void WavePlayer::onDrained(pa_stream* stream, int success, void* self)
{
    auto* player = static_cast<WavePlayer*>(self);
    pa_operation_unref(player->m_draining);
    player->m_draining = nullptr;
    // Played out, or the stream broke: either way the next play starts the sound afresh.
    player->m_playing = false;
    if (success) {
        forget(pa_stream_cork(stream, 1, nullptr, nullptr));
        askLatency(stream, RestingLatency);
    }
}

} // namespace zelvo::platform
