/*
 * Loads a saved game over a running one and checks that the texts, board, drawn cells and removal
 * cycle all take the saved state. The score goes in and comes back as text, and becomes a number
 * when score() reads it, so padding and even damage survive the load.
 */
#include "ErrorMessage.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

namespace zelvo::engine {
namespace {

using Restore = GameFixture;

TEST_F(Restore, GivesBackTheSavedTextsAsWrittenAndEndsACycleUnderWay)
{
    start(diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}}));
    ASSERT_EQ(game.FindMatches(), 3);
    // Two phases in: the run's balls are shrunk.
    game.runRemovalPhase();
    game.runRemovalPhase();

    // Score, hours, minutes and seconds in that order; the three-digit hours must show unchanged,
    // as 000:01:05.
    const ScoreAndClock saved{"007", "000", "01", "05"};
    Board board = test::diagonalBoard();
    board[cellIndex(6, 6)] = 3;
    game.restore(saved, board);

    EXPECT_EQ(game.scoreAndClock(), saved);
    EXPECT_EQ(face.captions[Caption::Score], "007");
    EXPECT_EQ(face.clock(), "000:01:05");
    EXPECT_EQ(game.score(), 7);
    EXPECT_EQ(game.board(), board);
    EXPECT_FALSE(face.isTimerEnabled(TimerName::DelTimer));
    // Two phases had already run, so the cycle must be rewound as well as stopped.
    EXPECT_EQ(game.deletePhase(), RemovalPhase::Shrink1);
    for (int index = 0; index < CellCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(face.cells[index].colour, board[index]);
        EXPECT_EQ(face.cells[index].size, geometry::CellSize);
        EXPECT_TRUE(face.cells[index].visible);
    }
}

TEST_F(Restore, ADamagedScoreIsKeptAsTextAndRaisesTheIntegerErrorWhenRead)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    game.restore({"12a", "00", "00", "27"}, test::diagonalBoard());
    EXPECT_EQ(game.scoreAndClock().score, "12a");
    EXPECT_EQ(test::messageOf([&] { game.score(); }), "'12a' is not a valid integer value");
}

} // namespace
} // namespace zelvo::engine
