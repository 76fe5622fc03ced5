#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo::platform {

// How the samples of a wave file are laid out.
struct WaveFormat {
    quint32 rate = 0; // frames a second
    quint16 channels = 0; // 1 or 2, interleaved
    quint16 bits = 0; // 8 (unsigned) or 16 (signed, little-endian)

    int bytesPerFrame() const { return channels * bits / 8; }
    bool operator==(const WaveFormat&) const = default;
};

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

    const WaveFormat& format() const { return m_format; }
    const QByteArray& samples() const { return m_samples; }
    qint64 durationMs() const;

private:
    WaveFormat m_format;
    QByteArray m_samples;
};

} // namespace zelvo::platform
