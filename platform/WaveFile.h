#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace platform {

// The samples of a wave file that holds plain PCM sound of 8 or 16 bits, mono or
// stereo, at any rate: the only kind the players take.
class WaveFile {
public:
    // Raises the cannot-open error for a file that is missing or unreadable, and an
    // error naming the file for anything that is not such a wave file.
    static WaveFile load(const QString& path);

    const QAudioFormat& format() const { return m_format; }
    const QByteArray& samples() const { return m_samples; }
    qint64 durationMs() const;

private:
    QAudioFormat m_format;
    QByteArray m_samples;
};

} // namespace platform
