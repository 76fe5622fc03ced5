/*
 * Pins the colour sequence a seed gives and the first board dealt from it. A separate generator
 * with the same seed predicts every cell, which works because the fixture's calendar stands still
 * and both draw in the same order. Runs on that first board must start the removal cycle yet leave
 * score and clock alone.
 */
#include "engine/ColourGenerator.h"
#include "BoardText.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

namespace zelvo::engine {
namespace {

// Expected values worked out separately from state = state * 0x15A00004E35 + 1 (mod 2^64),
// upper half with its top bit cleared.
TEST(ColourGenerator, FollowsTheCongruenceFromTheSeed)
{
    const struct {
        std::int64_t seed;
        std::vector<std::uint32_t> values;
        std::vector<int> colours;
    } cases[] = {
        {0, {0, 346, 13854878, 1621890440}, {0, 2, 6, 0, 4, 6, 6, 4}},
        {1'700'000'000, {1936972020, 1555558704, 302468342}, {4, 0, 6, 4, 0, 7, 7, 0}},
        // Only the low 32 bits of the time count.
        {-1, {19674, 386986254}, {}},
        {(std::int64_t{1} << 32) + 1'700'000'000, {1936972020}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        ColourGenerator generator;
        generator.seed(c.seed);
        for (std::uint32_t value : c.values)
            EXPECT_EQ(generator.next(), value);
        // Seeding again restarts the sequence. In the table each colour is the value at the same
        // place modulo 8: seed 0 gives 0, 346, 13854878 and so colours 0, 2, 6.
        generator.seed(c.seed);
        for (int colour : c.colours)
            EXPECT_EQ(generator.drawColour(), colour);
    }
}

using FirstBoard = GameFixture;

TEST_F(FirstBoard, IsDealtInIndexOrderAndStartsTheClockWithoutPay)
{
    game.dealFirstBoard();

    ColourGenerator generator;
    generator.seed(Now);
    for (int index = 0; index < CellCount; ++index) {
        const int colour = generator.drawColour();
        EXPECT_EQ(game.board()[index], colour) << index;
        EXPECT_EQ(face.cells[index].colour, colour) << index;
        // Indexes run down a column before moving right: index 10 is column 1, row 2, so left is
        // 171 + 47 = 218 and top is 138 + 94 = 232.
        EXPECT_EQ(face.cells[index].left, 171 + 47 * (index / 8));
        EXPECT_EQ(face.cells[index].top, 138 + 47 * (index % 8));
    }
    EXPECT_EQ(face.captions[Caption::Score], "0");
    EXPECT_EQ(face.clock(), "00:00:27");
    EXPECT_TRUE(face.isTimerEnabled(TimerName::Timer));
}

TEST_F(FirstBoard, RunsAreClearedForNothing)
{
    // Seeds whose first board holds runs and whose does not, found by trying.
    std::int64_t withRuns = -1;
    for (std::int64_t seed = 0; withRuns < 0; ++seed) {
        now = seed;
        FakeFace probe;
        Game trial(probe, [seed] { return seed; });
        trial.dealFirstBoard();
        if (trial.removalList().count > 0)
            withRuns = seed;
    }
    // The fixture's game reads `now` when it asks for the time, so setting it before the deal
    // repeats the board the trial found.
    now = withRuns;
    game.dealFirstBoard();
    ASSERT_GT(game.removalList().count, 0);
    EXPECT_TRUE(face.isTimerEnabled(TimerName::DelTimer));
    EXPECT_EQ(face.captions[Caption::Score], "0");
    EXPECT_EQ(face.clock(), "00:00:27");

    // The cycle it started then clears them.
    const Board before = game.board();
    for (int tick = 0; tick < 5; ++tick)
        game.runRemovalPhase();
    EXPECT_NE(game.board(), before);
}

} // namespace
} // namespace zelvo::engine
