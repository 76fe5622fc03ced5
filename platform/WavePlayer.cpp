#include "platform/WavePlayer.h"

#include "platform/WaveFile.h"

#include "error/AppError.h"

#include <QMediaDevices>

namespace zelvo::platform {

// The samples are decoded here and handed to a QAudioSink rather than to a
// QSoundEffect: the effect loads its file on a thread of its own and reports a bad file
// only later, while the game needs open() to fail on the spot and play() to start
// without touching the disk.
WavePlayer::WavePlayer(QObject* parent)
    : QObject(parent)
{
}

void WavePlayer::open()
{
    close();
    const WaveFile wave = WaveFile::load(m_fileName);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave.format()))
        throw AppError(QStringLiteral("Не удаётся воспроизвести %1: нет устройства для вывода звука")
                           .arg(m_fileName)
                           .toStdString());
    m_samples.setData(wave.samples());
    m_samples.open(QIODevice::ReadOnly);
    m_durationMs = wave.durationMs();
    m_sink = std::make_unique<QAudioSink>(device, wave.format());
}

void WavePlayer::close()
{
    m_sink.reset();
    m_samples.close();
    m_sinceStart.invalidate();
}

void WavePlayer::play()
{
    if (!m_sink)
        throw AppError("No MCI device open");
    if (isPlaying())
        return;
    m_sink->stop();
    m_samples.seek(0);
    m_sink->start(&m_samples);
    m_sinceStart.start();
}

// The sink's state tells only when the output has taken the samples, which may be
// long before or after they are heard; the sound's own length says when it has played
// to its end.
bool WavePlayer::isPlaying() const
{
    return m_sink && m_sinceStart.isValid() && m_sinceStart.elapsed() < m_durationMs;
}

} // namespace zelvo::platform
