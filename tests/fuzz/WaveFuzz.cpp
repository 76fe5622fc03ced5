// Feeds any bytes to the wave reader. A file it takes must hold sound that the audio
// output can be opened on: a rate, channels and sample size it plays, and whole frames;
// any other file must be refused with the game's own error.
#include "error/AppError.h"
#include "platform/WaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using zelvo::platform::WaveFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WaveFile wave;
    try {
        wave = WaveFile::fromBytes(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), QStringLiteral("z1.wav"));
    } catch (const zelvo::AppError&) {
        return 0;
    }
    const zelvo::platform::WaveFormat& format = wave.format();
    const quint32 rate = format.rate;
    if (rate < WaveFile::LowestRate || rate > WaveFile::HighestRate)
        std::abort();
    if (format.channels != 1 && format.channels != 2)
        std::abort();
    if (format.bits != 8 && format.bits != 16)
        std::abort();
    if (wave.samples().size() % format.bytesPerFrame() != 0 || wave.durationMs() < 0)
        std::abort();
    return 0;
}
