#pragma once

#include <cstdint>

namespace zelvo::engine {

// The 64-bit linear congruential generator that deals the balls. Seeded from the
// calendar second, so two seedings within one second replay the same colours.
class ColourGenerator {
public:
    void seed(std::int64_t unixSeconds);
    // A number 0 .. 2^31 - 1: bits 32..62 of the advanced state.
    std::uint32_t next();
    int drawColour();

private:
    std::uint64_t m_state = 0;
};

} // namespace zelvo::engine
