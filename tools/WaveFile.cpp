#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace zelvo::tools {

namespace {

// Wave files are little-endian whatever the machine.
void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

} // namespace

bool writeWave(const std::string& path, const std::vector<float>& samples, int sampleRate)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4); // size of the format chunk
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, std::uint32_t(sampleRate), 4);
    put(out, std::uint32_t(sampleRate) * 2, 4); // bytes per second
    put(out, 2, 2); // bytes per frame
    put(out, 16, 2); // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const float sample : samples) {
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        put(out, std::uint16_t(value), 2);
    }
    return bool(out);
}

} // namespace zelvo::tools
