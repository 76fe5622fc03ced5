#pragma once

#include "engine/Game.h"
#include "platform/GameTimer.h"

namespace zelvo::windows {

// Stops the clock while a command waits on the player, and sets it as the command decides
// when the command ends, however it ends: by default as it was before. Removal cycles
// tick on meanwhile and may end the game, whose clock then never runs again.
class ClockHold {
public:
    ClockHold(platform::GameTimer& clock, const engine::Game& game)
        : m_clock(clock)
        , m_game(game)
        , m_runAfter(clock.isEnabled())
    {
        m_clock.setEnabled(false);
    }
    ~ClockHold() { m_clock.setEnabled(m_runAfter && !m_game.isOver()); }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

    void runAfter(bool run) { m_runAfter = run; }

private:
    platform::GameTimer& m_clock;
    const engine::Game& m_game;
    bool m_runAfter;
};

} // namespace zelvo::windows
