#pragma once

namespace zelvo::engine {

// How a game is timed. By the clock, as the game has always been; untimed, where the clock
// stands and a game ends only when no swap is left; or by the clock that starts with the
// first move, so that a player who hears the board rather than sees it has heard it
// before the time runs.
enum class Pace { Timed, Untimed, TimedFromFirstMove };

} // namespace zelvo::engine
