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
    // The longest of the game's own sounds, the game-over sound, takes 90 kB. A player's
    // own may be far longer and are still taken: 16 MiB hold a minute and a half at CD
    // quality (44 100 Hz, stereo, 16 bits) and 21 s at the highest rate, far more than
    // any click or fanfare lasts, while a runaway file costs no more memory than that.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    // Raises the cannot-open error for a file that is missing or unreadable or is not a
    // regular file (a link to one will do), the too-large error for a file of more than
    // MaxFileBytes, and an error naming the file for anything that is not such a wave file.
    // It is checked at every load, so a file replaced during the run by a pipe or a link
    // to a device cannot hold the game.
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
