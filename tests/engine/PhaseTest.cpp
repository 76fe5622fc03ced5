#include "GameFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvo::engine {
namespace {

// The state of play as the rules keep it, and what it lets the player do.
struct Phase {
    Bounce bounce;
    bool removing;
    bool paused;
    std::optional<Ending> ending;
    // A click on a ball far from the runs selects it; the pause switch pauses.
    bool clickSelects;
    bool pauses;
    friend bool operator==(const Phase&, const Phase&) = default;
};

void PrintTo(const Phase& phase, std::ostream* out)
{
    *out << "bounce " << static_cast<int>(phase.bounce) << (phase.removing ? ", removing" : "")
         << (phase.paused ? ", paused" : "");
    if (phase.ending)
        *out << ", over " << static_cast<int>(*phase.ending);
    *out << (phase.clickSelects ? ", clicks select" : "") << (phase.pauses ? ", pauses" : "");
}

class Phases : public GameFixture {
protected:
    // A run of three in row 6 that no search has found yet, far from the ball at (1, 1)
    // that a click tries.
    void startWithARun() { start(diagonalWith({{{5, 6}, '7'}, {{6, 6}, '7'}, {{7, 6}, '7'}})); }
};

TEST_F(Phases, EachStateOfPlayIsTheRulesOwnAndDecidesWhatTheyTake)
{
    const struct {
        const char* what;
        std::function<void()> reach;
        Phase expected;
    } cases[] = {
        {"playing", [] {}, {Bounce::None, false, false, {}, true, true}},
        {"a ball lifted", [this] { click(3, 3); }, {Bounce::Lifted, false, false, {}, true, true}},
        {"a ball let down",
            [this] {
                click(3, 3);
                game.lowerBouncingBall();
            },
            {Bounce::Lowered, false, false, {}, true, true}},
        {"removing", [this] { game.FindMatches(); }, {Bounce::None, true, false, {}, false, true}},
        // The rules leave a hidden board's clicks to the window, which takes none.
        {"paused",
            [this] {
                click(3, 3);
                game.pause();
            },
            {Bounce::None, false, true, {}, true, false}},
        {"resumed",
            [this] {
                game.pause();
                game.resume();
            },
            {Bounce::None, false, false, {}, true, true}},
        {"the clock run out",
            [this] {
                click(3, 3);
                face.setClock("00", "00", "01");
                game.tickClock();
            },
            {Bounce::None, false, false, Ending::TimeUp, false, false}},
        {"over while removing",
            [this] {
                game.FindMatches();
                game.EnterGameOver(Ending::TimeUp);
            },
            {Bounce::None, true, false, Ending::TimeUp, false, false}},
        {"over while paused",
            [this] {
                game.pause();
                game.EnterGameOver(Ending::NoMoves);
            },
            {Bounce::None, false, true, Ending::NoMoves, false, false}},
        {"loaded after the end",
            [this] {
                game.EnterGameOver(Ending::NoMoves);
                game.restore(game.scoreAndClock(), game.board());
            },
            {Bounce::None, false, false, {}, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWithARun();
        c.reach();
        Phase seen{game.bounce(), game.isRemoving(), game.isPaused(), game.ending(),
            [this] {
                click(1, 1);
                return game.isBallSelected() && game.selectedCell() == Cell{1, 1};
            }(),
            false};
        // Reached again, for the pause switch to be tried on it.
        startWithARun();
        c.reach();
        seen.pauses = game.pause();
        EXPECT_EQ(seen, c.expected);
    }
}

} // namespace
} // namespace zelvo::engine
