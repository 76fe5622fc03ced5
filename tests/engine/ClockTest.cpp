/*
 * Checks the clock's arithmetic on plain values first, then the rules of a running game. The game
 * reads score and clock from the captions of the recording face and writes them back there, so a
 * game test calls start(), overwrites captions, then ticks or pays. The last group starts new
 * games over a used, paused or half-cleared one and checks what becomes of the old state.
 */
#include "ErrorMessage.h"
#include "GameFixture.h"
#include "engine/Integers.h"

#include <gtest/gtest.h>

namespace zelvo::engine {

// Stands outside the unnamed namespace because gtest finds PrintTo by argument-dependent lookup.
// Fields are printed unpadded, so a failure shows 0:1:5.
void PrintTo(const ClockValue& clock, std::ostream* out)
{
    *out << clock.hours << ':' << clock.minutes << ':' << clock.seconds;
}

namespace {

TEST(Clock, TicksDownAndAddsWithCarries)
{
    // A tick borrows from the next larger unit, as in 1:00:00 to 0:59:59, and zero stays zero
    // instead of going negative.
    const struct {
        ClockValue from;
        ClockValue tick;
    } ticks[] = {
        {{0, 0, 1}, {0, 0, 0}},
        {{0, 1, 0}, {0, 0, 59}},
        {{1, 0, 0}, {0, 59, 59}},
        {{10, 0, 0}, {9, 59, 59}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0, 27}, {0, 0, 26}},
    };
    for (const auto& t : ticks)
        EXPECT_EQ(tickDown(t.from), t.tick);

    // A sum past the largest hour count stops at 59:59 of that hour. Carries can run through two
    // units: 59 seconds plus 128 make 187, or 3 minutes 7, and 58 minutes plus 3 make 61, so
    // 0:58:59 becomes 1:01:07.
    const struct {
        ClockValue from;
        int seconds;
        ClockValue sum;
    } bonuses[] = {
        {{0, 0, 50}, 15, {0, 1, 5}},
        {{0, 59, 55}, 10, {1, 0, 5}},
        {{9, 59, 59}, 1, {10, 0, 0}},
        {{0, 0, 59}, 128, {0, 3, 7}},
        {{0, 58, 59}, 128, {1, 1, 7}},
        {{99, 59, 59}, 1, {100, 0, 0}},
        {{LargestCount, 59, 59}, 1, {LargestCount, 59, 59}},
        {{LargestCount - 1, 59, 59}, 64, {LargestCount, 1, 3}},
        {{LargestCount, 59, 0}, 128, {LargestCount, 59, 59}},
    };
    for (const auto& b : bonuses)
        EXPECT_EQ(addSeconds(b.from, b.seconds), b.sum);
}

TEST(Clock, FieldsShowTwoDigitsOrMore)
{
    EXPECT_EQ(clockField(0), "00");
    EXPECT_EQ(clockField(9), "09");
    EXPECT_EQ(clockField(10), "10");
    EXPECT_EQ(clockField(59), "59");
    // Two digits are a minimum, so hours past 99 keep all their digits.
    EXPECT_EQ(clockField(100), "100");
}

using ClockTick = GameFixture;

TEST_F(ClockTick, EndsTheGameOnTheTickThatShowsZeroOnly)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    face.setClock("00", "00", "01");
    EXPECT_TRUE(game.tickClock()) << "the tick that ended the game says so";
    EXPECT_EQ(face.clock(), "00:00:00");
    EXPECT_TRUE(face.gameOver);
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(face.ending, Ending::TimeUp);

    // A tick at zero neither moves the clock nor ends the game twice.
    EXPECT_FALSE(game.tickClock());
    EXPECT_EQ(face.clock(), "00:00:00");
}

TEST_F(ClockTick, WarnsOnTheTicksThatLeaveTenAndFiveSecondsOnly)
{
    // The time left after the tick decides, and hours and minutes must both be zero: 00:00:11
    // leaves ten seconds and warns, 00:00:10 leaves nine and does not, nor does 00:01:11, which
    // leaves 1:10.
    const struct {
        const char* hours;
        const char* minutes;
        const char* seconds;
        bool warns;
    } cases[] = {
        {"00", "00", "11", true},
        {"00", "00", "06", true},
        {"00", "00", "10", false},
        {"00", "00", "05", false},
        {"00", "00", "12", false},
        {"00", "00", "07", false},
        {"00", "00", "01", false},
        {"00", "01", "11", false},
        {"01", "00", "06", false},
        {"00", "01", "00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + ":" + c.minutes + ":" + c.seconds);
        // The face outlives each case and only appends warnings, so the list is emptied by hand.
        face.warnings.clear();
        start(test::rowsFromBoard(test::diagonalBoard()));
        face.setClock(c.hours, c.minutes, c.seconds);
        // Taken before the tick, which overwrites the captions the clock is read from.
        const ClockValue left = tickDown(game.clock());
        game.tickClock();
        EXPECT_EQ(face.warnings, c.warns ? std::vector<ClockValue>{left} : std::vector<ClockValue>{});
    }
}

TEST_F(ClockTick, DamagedCaptionRaisesTheIntegerErrorAndLeavesTheClock)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    face.setClock("00", "5x", "10");
    EXPECT_EQ(test::messageOf([&] { game.tickClock(); }), "'5x' is not a valid integer value");
    // The seconds were a good number, so their unchanged 10 shows that nothing was written before
    // the minutes failed.
    EXPECT_EQ(face.clock(), "00:5x:10");
}

using Paying = GameFixture;

TEST_F(Paying, ScoreAndHoursStopAtTheLargestCountASavedGameHolds)
{
    // Three cleared balls pay three points and three seconds, each capped on its own. In the third
    // case 59 seconds plus 3 carry into the last hour, giving 999999999:00:02; in the fourth the
    // full score gains nothing while the clock still goes from 27 to 30.
    const struct {
        const char* score;
        const char* hours;
        const char* minutes;
        const char* seconds;
        const char* paidScore;
        const char* paidClock;
    } cases[] = {
        {"999999999", "999999999", "59", "59", "999999999", "999999999:59:59"},
        {"999999998", "999999999", "59", "58", "999999999", "999999999:59:59"},
        {"999999990", "999999998", "59", "59", "999999993", "999999999:00:02"},
        {"999999999", "00", "00", "27", "999999999", "00:00:30"},
        {"5", "999999999", "59", "50", "8", "999999999:59:53"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score + std::string(" ") + c.hours);
        start(diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}}));
        face.captions[Caption::Score] = c.score;
        face.setClock(c.hours, c.minutes, c.seconds);
        ASSERT_EQ(game.FindMatches(), 3);
        EXPECT_EQ(face.captions[Caption::Score], c.paidScore);
        EXPECT_EQ(face.clock(), c.paidClock);
    }
}

using NewGame = GameFixture;

TEST_F(NewGame, ResetsScoreAndClockAndPaysTheFirstBoardsRuns)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    face.captions[Caption::Score] = "250";
    face.setClock("00", "03", "12");
    face.saveEnabled = false;
    face.enabledTimers.clear();

    // A calendar second whose new board holds runs.
    int found = 0;
    // The game reads this member through the fixture's lambda, so each round deals a board from
    // another second.
    for (now = 0; found == 0; ++now) {
        game.StartNewGame();
        found = game.removalList().count;
    }
    EXPECT_EQ(face.captions[Caption::Score], std::to_string(found));
    // The seconds are added without a carry, which holds while fewer than 33 balls are found.
    EXPECT_EQ(face.clock(), "00:00:" + clockField(27 + found));
    EXPECT_TRUE(face.saveEnabled);
    EXPECT_TRUE(face.isTimerEnabled(TimerName::Timer));
    EXPECT_TRUE(face.isTimerEnabled(TimerName::DelTimer));
    for (int index = 0; index < CellCount; ++index)
        EXPECT_EQ(face.cells[index].colour, game.board()[index]);
}

TEST_F(NewGame, WhilePausedShowsTheBoardAndEndsThePause)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    ASSERT_TRUE(game.pause());
    // The face's endPause merely counts, so cells hidden here by hand reappear only if the new
    // game shows them itself.
    for (auto& cell : face.cells)
        cell.visible = false;
    game.StartNewGame();
    EXPECT_FALSE(game.isPaused());
    EXPECT_EQ(face.pauseEnds, 1);
    for (const auto& cell : face.cells)
        EXPECT_TRUE(cell.visible);
    EXPECT_TRUE(face.isTimerEnabled(TimerName::Timer));
}

TEST_F(NewGame, EndsACycleThatHidCellsAndShowsEveryCellOfTheNewBoard)
{
    start(diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}}));
    ASSERT_EQ(game.FindMatches(), 3);
    for (int tick = 0; tick < 4; ++tick)
        game.runRemovalPhase();
    ASSERT_FALSE(face.cells[cellIndex(3, 4)].visible) << "the cleared cells are hidden until the last phase";

    game.StartNewGame();
    EXPECT_EQ(game.deletePhase(), RemovalPhase::Shrink1) << "a cycle on the new board starts from its first phase";
    for (int index = 0; index < CellCount; ++index) {
        EXPECT_TRUE(face.cells[index].visible) << index;
        EXPECT_EQ(face.cells[index].size, 33) << index;
    }
}

TEST_F(NewGame, KeepsASelectedBallBouncingOffItsNewPlace)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    click(2, 2);
    game.StartNewGame();
    EXPECT_TRUE(game.isBallSelected());
    EXPECT_EQ(face.cells[cellIndex(2, 2)].top, geometry::cellTop(2));
    // The drop is measured from the ball's resting place, so it ends four below cellTop(2).
    game.lowerBouncingBall();
    EXPECT_EQ(face.cells[cellIndex(2, 2)].top, geometry::cellTop(2) + 4);
}

} // namespace
} // namespace zelvo::engine
