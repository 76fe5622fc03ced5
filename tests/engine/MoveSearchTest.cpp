/*
 * Checks the search for playable swaps, then how the game ends when there is none. hasMove and
 * findMoves are compared with hand-made boards and with the naive whole-board search on thousands
 * of generated ones. The game tests then follow the result through HasNoMoves and CheckGameOver to
 * the timers, the game-over sign and the ending, including a removal cycle whose refill leaves no
 * move.
 */
#include "GameFixture.h"
#include "NaiveMoveSearch.h"
#include "engine/ColourGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace zelvo::engine {
namespace {

TEST(HasMove, FindsTheOnlyMoveInTheBottomRightCorner)
{
    Board board = test::boardFromRows(test::cornerMoveBoard());
    EXPECT_TRUE(hasMove(board));
    // Repaints one of the two balls of the only swap, which takes the move away.
    board[cellIndex(7, 7)] = 6;
    EXPECT_FALSE(hasMove(board));
}

TEST(HasMove, BoardHoldingARunAlwaysHasAMove)
{
    Board board = test::diagonalBoard();
    board[cellIndex(0, 1)] = 0;
    board[cellIndex(0, 2)] = 0;
    EXPECT_TRUE(hasMove(board));
}

TEST(HasMove, AgreesWithTheWholeBoardSearchOnManyBoards)
{
    // Random boards with few colours mix boards with and without moves and with runs;
    // mutations of a board without moves are the near misses.
    ColourGenerator generator;
    // A fixed seed gives the same boards on each run, so a disagreement can be repeated.
    generator.seed(20261215);
    int withMove = 0;
    int without = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        Board board;
        if (trial % 2 == 0) {
            // Only even trials come here, so trial % 6 is 0, 2 or 4 and the board has 3, 5 or 7
            // colours.
            const int colours = 3 + trial % 6;
            for (auto& cell : board)
                cell = static_cast<int>(generator.next() % colours);
        } else {
            board = test::diagonalBoard();
            // Repaints one to three cells; a cell may be drawn twice or get its old colour back,
            // so some boards stay as they were.
            for (int changes = 0; changes < 1 + trial % 3; ++changes)
                board[generator.next() % CellCount] = generator.drawColour();
        }
        const bool expected = test::naiveHasMove(board);
        ASSERT_EQ(hasMove(board), expected) << ::testing::PrintToString(test::rowsFromBoard(board));
        (expected ? withMove : without)++;
    }
    // Agreement would prove little if nearly all boards gave the same answer, so both kinds must
    // turn up often.
    EXPECT_GT(withMove, 1000);
    EXPECT_GT(without, 1000);
}

TEST(FindMoves, CountsEachScoringSwapOnceAndGivesTheFirstAsTheBoardIsRead)
{
    // The corner board with a column of 3s down the right edge, broken at row 2: its first
    // move in reading order is in row 1, though column by column row 5's comes first.
    test::BoardRows rightEdge = test::cornerMoveBoard();
    for (const int row : {0, 1, 3})
        rightEdge[row][7] = '3';
    // Two 7s in row 4 beside the diagonal of 7s.
    test::BoardRows swapBoard = test::rowsFromBoard(test::diagonalBoard());
    swapBoard[4][2] = '7';
    swapBoard[4][5] = '7';
    // The first swap is named from its left or upper ball, and rows are read from the top, each
    // from left to right. A swap is counted once, not once from either ball.
    const struct {
        const char* what;
        test::BoardRows rows;
        int count;
        std::optional<Swap> first;
    } cases[] = {
        {"no move", test::rowsFromBoard(test::diagonalBoard()), 0, std::nullopt},
        {"the only move, in the corner", test::cornerMoveBoard(), 1, Swap{{6, 7}, {7, 7}}},
        {"a move downwards first", rightEdge, 4, Swap{{7, 1}, {7, 2}}},
        // (4, 3) makes a run both to the right and downwards: two swaps.
        {"two swaps from one ball", swapBoard, 4, Swap{{4, 3}, {5, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Board board = test::boardFromRows(c.rows);
        const Moves moves = findMoves(board);
        EXPECT_EQ(moves.count, c.count);
        EXPECT_EQ(moves.count, test::naiveMoveCount(board));
        // An ASSERT, because the lines below read through both optionals.
        ASSERT_EQ(moves.first.has_value(), c.first.has_value());
        if (c.first) {
            EXPECT_EQ(moves.first->from, c.first->from);
            EXPECT_EQ(moves.first->to, c.first->to);
        }
    }
}

TEST(FindMoves, AgreesWithTheWholeBoardCountOnManyBoards)
{
    ColourGenerator generator;
    generator.seed(20270102);
    for (int trial = 0; trial < 5000; ++trial) {
        Board board;
        // Each trial counts here, so the boards have from 3 to 8 colours.
        const int colours = 3 + trial % 6;
        for (auto& cell : board)
            cell = static_cast<int>(generator.next() % colours);
        const Moves moves = findMoves(board);
        ASSERT_EQ(moves.count, test::naiveMoveCount(board)) << ::testing::PrintToString(test::rowsFromBoard(board));
        ASSERT_EQ(moves.first.has_value(), hasMove(board));
    }
}

using GameOver = GameFixture;

TEST_F(GameOver, BoardWithoutMovesStopsTheClockAndTheBounce)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    // Lifts a ball so that there is a bounce to stop.
    click(3, 3);
    // More than a question: when no move is left, the call also stops the clock and puts the
    // selected ball back in its place.
    EXPECT_TRUE(game.HasNoMoves());
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));
    EXPECT_FALSE(game.isBallSelected());
    EXPECT_EQ(face.cells[cellIndex(3, 3)].top, geometry::cellTop(3));
}

TEST_F(GameOver, EndsOnceAndLeavesTheRankingToTheWindow)
{
    start(test::rowsFromBoard(test::diagonalBoard()));
    game.CheckGameOver();
    EXPECT_TRUE(game.isOver());
    EXPECT_TRUE(face.gameOver);
    EXPECT_FALSE(face.saveEnabled);
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));
    EXPECT_FALSE(face.isTimerEnabled(TimerName::ShowTimer));
    EXPECT_TRUE(face.sounds.empty());
    // The clock runs out on the finished game: it ended once, for want of a move.
    game.EnterGameOver(Ending::TimeUp);
    EXPECT_EQ(game.ending(), Ending::NoMoves);
    EXPECT_EQ(face.ending, Ending::NoMoves);
}

TEST_F(GameOver, ANewOrALoadedGamePlaysAgain)
{
    const struct {
        const char* what;
        std::function<void(Game&)> play;
    } cases[] = {
        {"a new game", [](Game& g) { g.StartNewGame(); }},
        {"a loaded game",
            [](Game& g) {
                g.restore({"5", "00", "00", "12"}, test::boardFromRows(test::cornerMoveBoard()));
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(test::rowsFromBoard(test::diagonalBoard()));
        // Ends the game by hand, so that saving is off and the sign is up before play begins
        // again.
        game.EnterGameOver(Ending::TimeUp);
        c.play(game);
        EXPECT_FALSE(game.isOver());
        EXPECT_FALSE(face.gameOver) << "the sign goes";
        EXPECT_TRUE(face.saveEnabled);
    }
}

TEST_F(GameOver, BoardWithAMoveGoesOn)
{
    start(test::cornerMoveBoard());
    game.CheckGameOver();
    EXPECT_FALSE(face.gameOver);
    EXPECT_TRUE(face.isTimerEnabled(TimerName::Timer));
}

TEST_F(GameOver, CycleLeavingNoMoveEndsTheGameAtItsLastPhase)
{
    // A calendar second whose refill draws 2, 1, 0 turns the cleared top of column 0
    // back into the diagonal board, which has no move.
    for (now = 0;; ++now) {
        // A fresh generator for each second, since the refill takes the first three colours after
        // seeding. The fixture's now keeps the second that was found, and the game seeds from it,
        // so this search has to come before the cycle.
        ColourGenerator generator;
        generator.seed(now);
        if (generator.drawColour() == 2 && generator.drawColour() == 1 && generator.drawColour() == 0)
            break;
    }
    test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
    for (int r = 0; r < 3; ++r)
        rows[r][0] = '7';
    start(rows);
    game.FindMatches();
    // The board is refilled and searched only by the fifth phase, so the first four must not
    // report an end.
    for (int tick = 0; tick < 4; ++tick)
        EXPECT_FALSE(game.runRemovalPhase());
    EXPECT_TRUE(game.runRemovalPhase()) << "the last phase says it ended the game";

    EXPECT_EQ(game.board(), test::diagonalBoard());
    EXPECT_TRUE(face.gameOver);
    EXPECT_EQ(face.ending, Ending::NoMoves);
    EXPECT_FALSE(face.isTimerEnabled(TimerName::Timer));
    EXPECT_FALSE(face.isTimerEnabled(TimerName::DelTimer));
}

} // namespace
} // namespace zelvo::engine
