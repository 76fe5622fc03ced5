#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace zelvo::platform {

// The samples of a wave file that holds plain PCM sound of 8 or 16 bits, mono or
// stereo, at 8 000 to 192 000 Hz: the only kind the players take.
class WaveFile {
public:
    static constexpr quint32 LowestRate = 8000;
    static constexpr quint32 HighestRate = 192000;

    // Raises the cannot-open error for a file that is missing or unreadable, and an
    // error naming the file for anything that is not such a wave file.
    static WaveFile load(const QString& path);
    // The same for the bytes of a file at `path`, which is only named in the error.
    static WaveFile fromBytes(const QByteArray& bytes, const QString& path);

    const QAudioFormat& format() const { return m_format; }
    const QByteArray& samples() const { return m_samples; }
    qint64 durationMs() const;

private:
    QAudioFormat m_format;
    QByteArray m_samples;
};

} // namespace zelvo::platform
