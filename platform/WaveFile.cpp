/*
 * Turns the bytes of a RIFF/WAVE file into a sound format and its sample data, or throws an
 * AppError that names the path. Loading from disk ends in fromBytes, which walks the chunks
 * through a bounds-checking reader and lets pcmFormat accept or refuse the format chunk. The
 * samples stay as stored, without conversion, and the duration is worked out from their size.
 */
#include "platform/WaveFile.h"

#include "error/AppError.h"
#include "storage/ReadFile.h"

#include <QCoreApplication>
#include <QtEndian>

#include <optional>

namespace zelvo::platform {
namespace {

// Only has() checks bounds, so it must cover a range before tag(), u16() or u32() reads there. It
// compares by subtraction, so a huge size cannot overflow a sum.
struct Reader {
    const QByteArray& bytes;

    bool has(qsizetype at, qsizetype size) const { return at >= 0 && size <= bytes.size() - at; }
    QByteArrayView tag(qsizetype at) const { return QByteArrayView(bytes).sliced(at, 4); }
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
};

std::optional<WaveFormat> pcmFormat(const Reader& in, qsizetype at, quint32 size)
{
    // The last field read below, the bit depth, ends at byte 16 of the chunk.
    if (size < 16)
        return std::nullopt;
    const quint16 encoding = in.u16(at);
    const quint16 channels = in.u16(at + 2);
    const quint32 rate = in.u32(at + 4);
    const quint16 bits = in.u16(at + 14);
    constexpr quint16 plainPcm = 1;
    // A rate of some tens of hertz is no sound anyone made on purpose, and sound
    // outputs are not made for it.
    if (encoding != plainPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)
        || rate < WaveFile::LowestRate || rate > WaveFile::HighestRate)
        return std::nullopt;
    return WaveFormat{rate, channels, bits};
}

} // namespace

WaveFile WaveFile::load(const QString& path)
{
    return fromBytes(storage::readRegularFile(path, MaxFileBytes), path);
}

WaveFile WaveFile::fromBytes(const QByteArray& bytes, const QString& path)
{
    const Reader in{bytes};

    std::optional<WaveFormat> format;
    std::optional<QByteArray> samples;
    if (in.has(0, 12) && in.tag(0) == "RIFF" && in.tag(8) == "WAVE") {
        // Either chunk may come first. A refused format leaves the optional empty, so the walk
        // goes on.
        for (qsizetype at = 12; in.has(at, 8) && !(format && samples);) {
            const quint32 size = in.u32(at + 4);
            const qsizetype body = at + 8;
            if (in.tag(at) == "fmt " && in.has(body, size))
                format = pcmFormat(in, body, size);
            else if (in.tag(at) == "data")
                // Writers often leave the size of a cut-off data chunk too large.
                samples = bytes.mid(body, qMin<qint64>(size, bytes.size() - body));
            // Chunks start on even offsets: a 5-byte body at 20 is followed by a pad byte, and the
            // next chunk starts at 26.
            at = body + qsizetype(size) + (size & 1);
        }
    }
    if (!format || !samples)
        throw AppError(QCoreApplication::translate("Zelvo",
            "Не удаётся воспроизвести %1: это не звуковой файл WAVE "
            "в формате PCM (8 или 16 бит, моно или стерео, от %2 до %3 Гц)")
                           .arg(path)
                           .arg(LowestRate)
                           .arg(HighestRate)
                           .toStdString());

    WaveFile wave;
    wave.m_format = *format;
    wave.m_samples = *samples;
    // Drops a trailing partial frame: with 4-byte frames, 1003 bytes become 1000.
    wave.m_samples.truncate(samples->size() - samples->size() % format->bytesPerFrame());
    return wave;
}

qint64 WaveFile::durationMs() const
{
    if (m_format.rate == 0) // nothing loaded
        return 0;
    // Multiplies before dividing to keep the fraction of a second: 33075 frames at 22050 Hz give
    // 1500.
    return qint64(m_samples.size() / m_format.bytesPerFrame()) * 1000 / m_format.rate;
}

} // namespace zelvo::platform
