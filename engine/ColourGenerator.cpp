/*
 * Seeding replaces the whole state; a draw advances it once and reduces the result to a colour
 * index.
 */
#include "engine/ColourGenerator.h"

#include "engine/Board.h"

namespace zelvo::engine {

void ColourGenerator::seed(std::int64_t unixSeconds)
{
    m_state = static_cast<std::uint32_t>(unixSeconds);
}

std::uint32_t ColourGenerator::next()
{
    // Unsigned overflow supplies the modulus: the state wraps at 2^64.
    m_state = m_state * 0x0000015A00004E35ull + 1;
    return static_cast<std::uint32_t>(m_state >> 32) & 0x7FFFFFFFu;
}

int ColourGenerator::drawColour()
{
    return static_cast<int>(next() % ColourCount);
}

} // namespace zelvo::engine
