#pragma once

#include <array>
#include <cstddef>

namespace zelvo::windows {

// The game's sound files, in the order of their numbers. The sixth is spelt with a
// capital, and the start-up check asks for it so. The install rules, the launcher and the
// scripts read this list from here, so it is written nowhere else.
inline constexpr std::array<const char*, 7> SoundFileNames{
    "z1.wav", "z2.wav", "z3.wav", "z4.wav", "z5.wav", "Z6.wav", "z7.wav"};

// The start-up check looks for the first six only. The seventh, the clock's tick, came
// later: a data folder made before it starts without a warning and misses only the tick,
// which fails as any sound that cannot be opened does, when it is first due. The launcher
// copies it into the folder at its next start.
inline constexpr std::size_t SoundFilesLookedForAtStart = 6;

} // namespace zelvo::windows
