#pragma once

#include <array>

namespace zelvo::windows {

// The game's six sound files, in the order of their numbers. The sixth is spelt with a
// capital, and the start-up check asks for it so. The install rules, the launcher and the
// scripts read this list from here, so it is written nowhere else.
inline constexpr std::array<const char*, 6> SoundFileNames{"z1.wav", "z2.wav", "z3.wav", "z4.wav", "z5.wav", "Z6.wav"};

} // namespace zelvo::windows
