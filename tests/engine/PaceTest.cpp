/*
 * Checks the three paces: a clock that runs, one that waits for the first move, and none at all. A
 * pace chosen with choosePace takes hold only when StartNewGame or restore begins a game, so the
 * tests choose first and begin afterwards. They then watch the clock captions and the game's timer
 * through ticks, pauses, clicks and payments.
 */
#include "GameFixture.h"

namespace zelvo::engine {
namespace {

class Paces : public GameFixture {
protected:
    // The board on which swapping (4, 4) with its right neighbour lines up a run in row 4.
    static test::BoardRows swapBoard() { return diagonalWith({{{2, 4}, '7'}, {{5, 4}, '7'}}); }

    // Unlike start(), this neither resumes the game nor sets the timers by hand, so a test sees
    // the timers as the rules leave them.
    void startIn(Pace pace, const test::BoardRows& rows = swapBoard())
    {
        game.choosePace(pace);
        game.restore({"0", "00", "00", "27"}, test::boardFromRows(rows));
    }
    // The first click lifts the ball, the second swaps it with its neighbour, and the five phases
    // of one cycle clear the run.
    void swapAndSettle()
    {
        click(4, 4);
        click(5, 4);
        runCycle();
    }
};

TEST_F(Paces, UntimedTheClockStandsAndPaysNoSeconds)
{
    game.choosePace(Pace::Untimed);
    game.StartNewGame();
    EXPECT_FALSE(game.isTimed());
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));
    EXPECT_EQ(face.clock(), "--:--:--");

    startIn(Pace::Untimed);
    swapAndSettle();
    EXPECT_GT(score(), 0) << "the points are paid as ever";
    EXPECT_EQ(face.clock(), "--:--:--") << "no second is";
    // A tick that was due when the game began counts nothing down and ends nothing.
    EXPECT_FALSE(game.tickClock());
    EXPECT_EQ(face.clock(), "--:--:--");
    EXPECT_FALSE(game.isOver());
    // Paused and resumed, the clock stays stopped.
    ASSERT_TRUE(game.pause());
    game.resume();
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));
}

TEST_F(Paces, UntimedTheGameEndsOnlyWhenNoSwapIsLeft)
{
    startIn(Pace::Untimed, test::rowsFromBoard(test::diagonalBoard()));
    game.CheckGameOver();
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(face.ending, Ending::NoMoves);
}

TEST_F(Paces, AnUntimedGameIsSavedWithTheClockAGameStartsWith)
{
    startIn(Pace::Untimed);
    face.captions[Caption::Score] = "42";
    // The dashes are no clock a timed game could go on with, so the starting 00:00:27 is given in
    // their place, while the score is the real one.
    EXPECT_EQ(game.scoreAndClock(), (ScoreAndClock{"42", "00", "00", "27"}));
}

TEST_F(Paces, TheChosenPaceBeginsWithTheNextGameNewOrLoaded)
{
    const struct {
        const char* what;
        std::function<void(Game&)> begin;
    } cases[] = {
        {"a new game", [](Game& g) { g.StartNewGame(); }},
        {"a loaded game",
            [](Game& g) {
                g.restore({"5", "00", "01", "05"}, test::boardFromRows(swapBoard()));
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startIn(Pace::Timed);
        game.resume();
        face.enabledTimers = {TimerName::Timer};
        // Chosen in the middle of a game: the tick below still counts from 27 to 26, and only
        // begin() brings in the new pace.
        game.choosePace(Pace::Untimed);
        EXPECT_TRUE(game.isTimed()) << "the game under way keeps its clock";
        EXPECT_FALSE(game.tickClock());
        EXPECT_EQ(face.clock(), "00:00:26");

        c.begin(game);
        EXPECT_EQ(game.pace(), Pace::Untimed);
        EXPECT_EQ(face.clock(), "--:--:--");

        game.choosePace(Pace::Timed);
        c.begin(game);
        EXPECT_TRUE(game.isTimed());
        EXPECT_NE(face.clock(), "--:--:--");
    }
    // Loaded in a timed pace, the saved clock is back.
    EXPECT_EQ(face.clock(), "00:01:05");
}

TEST_F(Paces, TheClockThatWaitsStartsWithTheFirstMove)
{
    game.choosePace(Pace::TimedFromFirstMove);
    game.StartNewGame();
    EXPECT_TRUE(game.isTimed());
    EXPECT_TRUE(game.clockWaits());
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));

    // A loaded game waits too: its board is new to the player.
    startIn(Pace::TimedFromFirstMove);
    EXPECT_TRUE(game.clockWaits());
    EXPECT_FALSE(game.clockRuns());
    EXPECT_EQ(face.clock(), "00:00:27");
    ASSERT_TRUE(game.pause());
    game.resume();
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer)) << "a pause before the first move starts nothing";

    // Lifting a ball is already a first move; no swap is needed to start the clock.
    click(2, 2);
    EXPECT_FALSE(game.clockWaits());
    EXPECT_TRUE(face.isTimerEnabled(TimerName::Timer));
    EXPECT_FALSE(game.tickClock());
    EXPECT_EQ(face.clock(), "00:00:26");
}

TEST_F(Paces, AClickTheBoardDoesNotTakeLeavesTheClockWaiting)
{
    // The run stands in column 0, away from the clicked ball, so it is the cycle and not the cell
    // that refuses the click.
    startIn(Pace::TimedFromFirstMove, diagonalWith({{{0, 0}, '7'}, {{0, 1}, '7'}, {{0, 2}, '7'}}));
    ASSERT_GT(game.FindMatches(), 0);
    click(4, 4);
    EXPECT_TRUE(game.clockWaits()) << "a removal cycle takes no click";
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));
}

} // namespace
} // namespace zelvo::engine
