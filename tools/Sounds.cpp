#include "Sounds.h"

#include "WaveFile.h"
#include "windows/SoundFiles.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zelvo::tools {

namespace {

constexpr int Rate = 44100;
// Every sound peaks at -12 dBFS: heard beside the desktop's other sounds and a game's
// music, without startling a player who has turned the volume up for them.
const float Peak = float(std::pow(10.0, -12.0 / 20.0));

struct Partial {
    double ratio;
    double amplitude;
};

// One note: a pitch that glides exponentially from one frequency to another,
// made of partials, under an attack and an exponential decay.
struct Tone {
    double start;
    double length;
    double from;
    double to;
    double attack;
    double decay;
    std::vector<Partial> partials;
    double gain = 1.0;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;
};

void add(std::vector<float>& samples, const Tone& tone)
{
    const int first = int(tone.start * Rate);
    const int count = int(tone.length * Rate);
    const double release = 0.012;
    samples.resize(std::max<size_t>(samples.size(), size_t(first + count)), 0.0f);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / Rate;
        const double glide = tone.from * std::pow(tone.to / tone.from, t / tone.length);
        const double vibrato = 1.0 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoRate * t);
        phase += 2 * std::numbers::pi * glide * vibrato / Rate;
        double value = 0.0;
        for (const Partial& p : tone.partials)
            value += p.amplitude * std::sin(phase * p.ratio);
        const double envelope
            = std::min(1.0, t / tone.attack) * std::exp(-tone.decay * t) * std::min(1.0, (tone.length - t) / release);
        samples[size_t(first) + size_t(i)] += float(tone.gain * envelope * value);
    }
}

// Scales to a common peak and fades both ends, so that no sound clicks.
std::vector<float> finish(std::vector<float> samples)
{
    float peak = 0.0f;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    const size_t fadeIn = Rate / 500, fadeOut = Rate / 100;
    for (size_t i = 0; i < samples.size(); ++i) {
        float gain = Peak / peak;
        gain *= std::min(1.0f, float(i) / fadeIn);
        gain *= std::min(1.0f, float(samples.size() - 1 - i) / fadeOut);
        samples[i] *= gain;
    }
    return samples;
}

std::vector<float> build(const std::vector<Tone>& tones)
{
    std::vector<float> samples;
    for (const Tone& tone : tones)
        add(samples, tone);
    return finish(std::move(samples));
}

const std::vector<Partial> Pure{{1, 1}, {2, 0.2}};
const std::vector<Partial> Bell{{1, 1}, {2.76, 0.28}, {5.4, 0.09}};
const std::vector<Partial> Reed{{1, 1}, {2, 0.45}, {3, 0.28}, {4, 0.12}, {5, 0.06}};
const std::vector<Partial> Brass{{1, 1}, {2, 0.55}, {3, 0.4}, {4, 0.22}, {5, 0.12}, {6, 0.06}};

// A soft rising blip.
std::vector<float> selection()
{
    return build({{0, 0.08, 520, 1040, 0.003, 35, Pure}});
}

// A dry tick with a little body under it.
std::vector<float> click()
{
    return build(
        {{0, 0.05, 2400, 1900, 0.0008, 110, {{1, 1}, {2.7, 0.3}}}, {0, 0.035, 420, 220, 0.0008, 90, Pure, 0.7}});
}

// Four bell notes running up a major chord, ringing into each other.
std::vector<float> removal()
{
    std::vector<Tone> tones;
    const double notes[] = {1318.5, 1568.0, 2093.0, 2637.0};
    tones.reserve(std::size(notes));
    for (int i = 0; i < 4; ++i)
        tones.push_back({0.05 * i, 0.3 - 0.05 * i, notes[i], notes[i], 0.002, 14, Bell, 0.8});
    return build(tones);
}

// Three falling minor notes; the last one sags and wobbles.
std::vector<float> gameOver()
{
    return build({{0.0, 0.3, 392.0, 388.0, 0.02, 2.5, Reed}, {0.3, 0.3, 311.1, 307.0, 0.02, 2.5, Reed},
        {0.6, 0.42, 261.6, 238.0, 0.02, 2.2, Reed, 1.0, 5.5, 0.012}});
}

// A quick major arpeggio up to a held chord.
std::vector<float> newRecord()
{
    std::vector<Tone> tones;
    const double run[] = {523.3, 659.3, 784.0};
    tones.reserve(std::size(run) + 3);
    for (int i = 0; i < 3; ++i)
        tones.push_back({0.1 * i, 0.14, run[i], run[i], 0.008, 4, Brass, 0.8});
    for (const double note : {1046.5, 784.0, 659.3})
        tones.push_back({0.3, 0.5, note, note, 0.01, 3.2, Brass, note > 1000 ? 0.8 : 0.35, 6, 0.006});
    return build(tones);
}

// A spring's boing that wobbles up, and a little squeak at its end.
std::vector<float> turtle()
{
    return build({{0, 0.34, 130, 420, 0.004, 5, Pure, 1.0, 16, 0.09}, {0.28, 0.12, 1300, 1900, 0.01, 12, Pure, 0.45}});
}

// Two short knocks of wood, a clock's tick and tock, heard over whatever else sounds. The
// first starts a moment in, so that its peak stands clear of the fade at the start.
std::vector<float> tick()
{
    const std::vector<Partial> wood{{1, 1}, {2.3, 0.35}, {4.1, 0.12}};
    return build({{0.004, 0.045, 1800, 1500, 0.0006, 95, wood}, {0.11, 0.045, 1350, 1150, 0.0006, 95, wood, 0.85}});
}

} // namespace

bool writeSounds(const QString& dataDir)
{
    const std::pair<const char*, std::vector<float>> sounds[] = {
        {windows::SoundFileNames[0], selection()},
        {windows::SoundFileNames[1], click()},
        {windows::SoundFileNames[2], removal()},
        {windows::SoundFileNames[3], gameOver()},
        {windows::SoundFileNames[4], newRecord()},
        {windows::SoundFileNames[5], turtle()},
        {windows::SoundFileNames[6], tick()},
    };
    const QDir dir(dataDir);
    for (const auto& [name, samples] : sounds)
        if (!writeWave(dir.filePath(QLatin1String(name)).toStdString(), samples, Rate))
            return false;
    return true;
}

} // namespace zelvo::tools
