/*
 * Checks how found balls are removed, refilled and paid for, by driving the game one removal phase
 * at a time and reading both its board and the recording window `face`. A cycle takes five calls
 * of runRemovalPhase(): three shrink the found balls, the fourth refills the board, and the fifth
 * shows the cleared cells again and looks for a chain. Tests that stop after four calls therefore
 * see the refilled board before a chain find can touch it. Expected new colours come from a second
 * generator given the same seed as the game's.
 */
#include "GameFixture.h"
#include "engine/ColourGenerator.h"

#include <gtest/gtest.h>

namespace zelvo::engine {
namespace {

class RemovalCycle : public GameFixture {
protected:
    // The colours the refill draws: it re-seeds from the calendar second first.
    std::vector<int> draws(int n) const
    {
        ColourGenerator generator;
        // The same seed gives the same sequence, so element i is the i-th ball the refill draws.
        // This holds only for the first refill after seeding, counted from its first draw.
        generator.seed(Now);
        std::vector<int> colours;
        colours.reserve(n);
        for (int i = 0; i < n; ++i)
            colours.push_back(generator.drawColour());
        return colours;
    }

    int colourAt(int column, int row) const { return game.board()[cellIndex(column, row)]; }
};

TEST_F(RemovalCycle, FoundBallsShrinkTowardsTheMiddleInThreeSteps)
{
    start(diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}}));
    ASSERT_EQ(game.FindMatches(), 3);
    const struct {
        int size;
        // Half of what the ball has lost from its 33 pixels, give or take one: 33 - 22 = 11 gives
        // 5, 33 - 11 = 22 gives 10, and 33 - 6 = 27 gives 13.
        int inset;
    } steps[] = {{22, 5}, {11, 10}, {6, 13}};
    for (const auto& step : steps) {
        game.runRemovalPhase();
        for (int c = 2; c <= 4; ++c) {
            const auto& cell = face.cells[cellIndex(c, 4)];
            EXPECT_EQ(cell.size, step.size);
            EXPECT_EQ(cell.left, geometry::cellLeft(c) + step.inset);
            EXPECT_EQ(cell.top, geometry::cellTop(4) + step.inset);
            // The centre stays within a pixel of the cell's middle.
            EXPECT_LE(std::abs(2 * cell.left + cell.size - (2 * geometry::cellLeft(c) + 33)), 2);
        }
        // Column 1 borders the run without belonging to it, so it must keep its full size.
        EXPECT_EQ(face.cells[cellIndex(1, 4)].size, 33);
    }
    // Three phases have run, yet the sound is played once for the whole removal.
    EXPECT_EQ(face.sounds, std::vector<Sound>{Sound::Removal});
    EXPECT_EQ(game.deletePhase(), RemovalPhase::Refill);
}

TEST_F(RemovalCycle, RowRunDropsEachColumnByOneAndDrawsInRowZero)
{
    const test::BoardRows rows = diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}});
    start(rows);
    const Board before = game.board();
    game.FindMatches();
    // Three shrinking phases and the refill; a fifth call could start a chain and change the board
    // compared below.
    for (int tick = 0; tick < 4; ++tick)
        game.runRemovalPhase();

    const std::vector<int> drawn = draws(3);
    for (int c = 2; c <= 4; ++c) {
        // Entries are handled column by column and each column lost one ball, so column 2 gets the
        // first draw, column 3 the second and column 4 the third.
        EXPECT_EQ(colourAt(c, 0), drawn[c - 2]);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(colourAt(c, r), before[cellIndex(c, r - 1)]);
        // Balls below the cleared cell have nothing to fall into and stay.
        for (int r = 5; r < 8; ++r)
            EXPECT_EQ(colourAt(c, r), before[cellIndex(c, r)]);
        // Between phases 3 and 4 the cleared cell is empty and back at its base size.
        EXPECT_FALSE(face.cells[cellIndex(c, 4)].visible);
        EXPECT_EQ(face.cells[cellIndex(c, 4)].size, 33);
        EXPECT_EQ(face.cells[cellIndex(c, 0)].colour, drawn[c - 2]);
    }

    game.runRemovalPhase();
    for (int c = 2; c <= 4; ++c)
        EXPECT_TRUE(face.cells[cellIndex(c, 4)].visible);
    EXPECT_EQ(game.deletePhase(), RemovalPhase::Shrink1);
}

TEST_F(RemovalCycle, ColumnRunFallsThreeCellsAndTheFirstNewBallEndsLowest)
{
    start(diagonalWith({{{6, 3}, '7'}, {{6, 4}, '7'}, {{6, 5}, '7'}}));
    const Board before = game.board();
    game.FindMatches();
    for (int tick = 0; tick < 4; ++tick)
        game.runRemovalPhase();
    const std::vector<int> drawn = draws(3);
    // Each cleared cell pushes the balls above it down one row and puts a new ball in row 0. The
    // first draw is pushed twice more, by the clearing of rows 4 and 5, and so ends in row 2.
    EXPECT_EQ(colourAt(6, 2), drawn[0]);
    EXPECT_EQ(colourAt(6, 1), drawn[1]);
    EXPECT_EQ(colourAt(6, 0), drawn[2]);
    for (int r = 3; r <= 5; ++r)
        EXPECT_EQ(colourAt(6, r), before[cellIndex(6, r - 3)]);
}

TEST_F(RemovalCycle, EntriesFoundRowFirstAreClearedTopDown)
{
    // A row run in row 5 is listed before a column run above it in the same column.
    start(diagonalWith({{{1, 5}, '3'}, {{2, 5}, '3'}, {{3, 5}, '3'}, {{2, 1}, '7'}, {{2, 2}, '7'}, {{2, 3}, '7'}}));
    const Board before = game.board();
    game.FindMatches();
    ASSERT_EQ(game.removalList().entries[0], (Cell{1, 5}));
    for (int tick = 0; tick < 4; ++tick)
        game.runRemovalPhase();

    // Sorted by column, then by row. Top-down order matters because clearing a cell moves only
    // what lies above it: were (2,5) cleared first, the 7s would slide down to rows 2 to 4, and
    // the entries for rows 1 to 3 would miss the lowest of them.
    const std::vector<Cell> ordered{{1, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {3, 5}};
    EXPECT_EQ(std::vector<Cell>(game.removalList().entries.begin(), game.removalList().entries.begin() + 6), ordered);
    // Column 2 lost exactly the four found balls; the two others above them fell.
    EXPECT_EQ(colourAt(2, 4), before[cellIndex(2, 0)]);
    EXPECT_EQ(colourAt(2, 5), before[cellIndex(2, 4)]);
    EXPECT_EQ(colourAt(2, 6), before[cellIndex(2, 6)]);
    EXPECT_EQ(colourAt(2, 7), before[cellIndex(2, 7)]);
}

TEST_F(RemovalCycle, CrossingCellInRowZeroReplacesItsOwnNewBall)
{
    start(diagonalWith({{{0, 0}, '6'}, {{1, 0}, '6'}, {{2, 0}, '6'}, {{1, 1}, '6'}, {{1, 2}, '6'}}));
    const Board before = game.board();
    // Five cells but six entries, as (1,0) belongs to both the row run and the column run and is
    // listed twice.
    ASSERT_EQ(game.FindMatches(), 6);
    for (int tick = 0; tick < 4; ++tick)
        game.runRemovalPhase();

    // Draw order follows the ordered entries: (0,0), (1,0), (1,0), (1,1), (1,2), (2,0).
    const std::vector<int> drawn = draws(6);
    EXPECT_EQ(colourAt(0, 0), drawn[0]);
    // The second entry for (1,0) overwrites drawn[1] with drawn[2] before anything falls, so
    // drawn[1] is nowhere on the board. Clearing (1,1) and (1,2) then pushes drawn[2] down to row
    // 2 and drawn[3] to row 1.
    EXPECT_EQ(colourAt(1, 0), drawn[4]);
    EXPECT_EQ(colourAt(1, 1), drawn[3]);
    EXPECT_EQ(colourAt(1, 2), drawn[2]);
    EXPECT_EQ(colourAt(2, 0), drawn[5]);
    for (int r = 3; r < 8; ++r)
        EXPECT_EQ(colourAt(1, r), before[cellIndex(1, r)]);
}

// Row 7 "777" is cleared; the "33" above falls beside the 3 at column 3.
test::BoardRows chainBoard()
{
    test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
    rows[6] = "63345345";
    // Once the 777 is gone, the 6, 3, 3 of row 6 drop into columns 0 to 2, and row 7 reads
    // 63335056, with a run at columns 1 to 3.
    rows[7] = "77735056";
    return rows;
}

TEST_F(RemovalCycle, ChainFindPaysTwoPointsAndTwoSecondsPerEntry)
{
    start(chainBoard());
    ASSERT_EQ(game.FindMatches(), 3);
    // The first find pays one point a ball and leaves the clock alone.
    ASSERT_EQ(face.captions[Caption::Score], "3");
    ASSERT_EQ(face.clock(), "00:00:30");
    runCycle();

    // The count is read, not fixed at 3, because the balls drawn by the refill may form runs of
    // their own. With just the 333 it is 3, giving a score of 3 + 6 = 9 and a clock of 00:00:36.
    const int count = game.removalList().count;
    const std::vector<Cell> listed(game.removalList().entries.begin(), game.removalList().entries.begin() + count);
    for (const Cell cell : {Cell{1, 7}, Cell{2, 7}, Cell{3, 7}})
        EXPECT_NE(std::find(listed.begin(), listed.end(), cell), listed.end());
    EXPECT_EQ(score(), 3 + 2 * count);
    EXPECT_EQ(face.clock(), "00:00:" + clockField(30 + 2 * count));
    EXPECT_EQ(face.chains, 1) << "the window is told of the chain";
    EXPECT_TRUE(face.isTimerEnabled(TimerName::DelTimer));
    EXPECT_FALSE(face.gameOver);
}

// What a new board clears by itself is paid silently: only a swap's pay is the player's news.
TEST_F(RemovalCycle, OnlyTheSwapsPayIsToldNotTheRunsABoardClearsByItself)
{
    start(diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}}));
    ASSERT_EQ(game.FindMatches(), 3);
    EXPECT_EQ(face.captions[Caption::Score], "3");
    // Runs through any chains as well, until the board has settled.
    while (game.isRemoving())
        game.runRemovalPhase();
    EXPECT_TRUE(face.pays.empty());

    game.setBoard(test::boardFromRows(test::cornerMoveBoard()));
    game.clickCell({6, 7});
    game.clickCell({7, 7});
    ASSERT_TRUE(game.isRemoving());
    // The swap's three balls are told as one pay, at the moment of the find and before any phase
    // has run.
    EXPECT_EQ(face.pays, (std::vector<std::pair<int, bool>>{{3, false}}));
    while (game.isRemoving())
        game.runRemovalPhase();

    // Once that swap's board has settled, a find that no swap made is silent again.
    face.pays.clear();
    game.setBoard(test::boardFromRows(diagonalWith({{{0, 0}, '7'}, {{1, 0}, '7'}, {{2, 0}, '7'}})));
    ASSERT_EQ(game.FindMatches(), 3);
    EXPECT_TRUE(face.pays.empty());
}

TEST_F(RemovalCycle, ClockRunningOutMidCycleEndsTheGameOnceAndFreezesTheScore)
{
    start(chainBoard());
    game.FindMatches();
    // One second is left, so the single tickClock() below ends the game while the balls are still
    // shrinking.
    face.setClock("00", "00", "01");
    game.runRemovalPhase();
    ASSERT_TRUE(game.tickClock());
    ASSERT_TRUE(face.gameOver);
    const std::string scoreAtEnd = face.captions[Caption::Score];

    // With the call made before the clock ran out, these make up a full cycle of five.
    for (int tick = 0; tick < 4; ++tick)
        EXPECT_FALSE(game.runRemovalPhase()) << "it ended once";

    EXPECT_EQ(face.captions[Caption::Score], scoreAtEnd);
    EXPECT_EQ(face.clock(), "00:00:00");
    EXPECT_EQ(game.removalList().count, 0);
    EXPECT_FALSE(face.isTimerEnabled(TimerName::DelTimer));
    // The 333 that would pay as a chain in a running game lies on the board, but the score above
    // has not moved and the removal list is empty.
    EXPECT_EQ(test::rowsFromBoard(game.board())[7].substr(1, 3), "333") << "the refill itself is shown";
    for (const auto& cell : face.cells) {
        EXPECT_TRUE(cell.visible);
        EXPECT_EQ(cell.size, 33);
    }
}

// A window that shows the balls falling is told, for each cell, where its ball was before
// the refill; told wrong, a ball would be seen to fall from a place it never stood.
TEST_F(RemovalCycle, TheFallsToldLeadEachBallFromWhereItStood)
{
    const struct {
        const char* what;
        test::BoardRows rows;
        // Counts entries, not cells: the crossing cell of the T is listed twice, so its column
        // takes four new balls for three cells. In the cross in row 0 the second entry only
        // replaces a new ball, which leaves three.
        int newInColumn1;
    } cases[] = {
        {"a row run", diagonalWith({{{1, 4}, '7'}, {{2, 4}, '7'}, {{3, 4}, '7'}}), 1},
        {"a column run", diagonalWith({{{1, 2}, '7'}, {{1, 3}, '7'}, {{1, 4}, '7'}}), 3},
        {"a T", diagonalWith({{{0, 2}, '7'}, {{1, 2}, '7'}, {{2, 2}, '7'}, {{1, 3}, '7'}, {{1, 4}, '7'}}), 4},
        {"a cross in row 0", diagonalWith({{{0, 0}, '6'}, {{1, 0}, '6'}, {{2, 0}, '6'}, {{1, 1}, '6'}, {{1, 2}, '6'}}),
            3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window outlives each case, and the size check below expects the falls of one refill
        // only.
        face.falls.clear();
        start(c.rows);
        const Board before = game.board();
        ASSERT_GT(game.FindMatches(), 0);
        for (int tick = 0; tick < 4; ++tick)
            game.runRemovalPhase();
        ASSERT_EQ(face.falls.size(), 1u);
        const std::array<int, CellCount>& fromRow = face.falls[0];
        for (int column = 0; column < BoardSize; ++column) {
            // Taking BoardSize elements from here as one column relies on cellIndex() placing the
            // rows of a column next to each other.
            const auto first = fromRow.begin() + cellIndex(column, 0);
            const auto newBalls
                = static_cast<int>(std::count_if(first, first + BoardSize, [](int r) { return r < 0; }));
            if (column == 1) {
                EXPECT_EQ(newBalls, c.newInColumn1);
            }
            for (int row = 0; row < BoardSize; ++row) {
                SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
                const int from = fromRow[cellIndex(column, row)];
                if (row < newBalls) {
                    // With three new balls, rows 0, 1 and 2 come from -3, -2 and -1: each falls
                    // the same three rows.
                    EXPECT_EQ(from, row - newBalls) << "the new balls come down together, from above the board";
                } else {
                    EXPECT_LE(from, row) << "balls only fall";
                    EXPECT_GE(from, 0);
                    EXPECT_EQ(colourAt(column, row), before[cellIndex(column, from)]);
                }
            }
        }
        // The fifth call completes the cycle before the next case starts its own board.
        game.runRemovalPhase();
    }
}

TEST_F(RemovalCycle, PausedBoardStaysHiddenThroughTheLastPhase)
{
    start(diagonalWith({{{2, 4}, '7'}, {{3, 4}, '7'}, {{4, 4}, '7'}}));
    game.FindMatches();
    ASSERT_TRUE(game.pause());
    // Pausing hides the board but does not stop the phases: the cycle still runs to its end, and
    // its last phase must not show the cells again.
    runCycle();
    for (int c = 2; c <= 4; ++c)
        EXPECT_FALSE(face.cells[cellIndex(c, 4)].visible);
    EXPECT_EQ(game.deletePhase(), RemovalPhase::Shrink1);
}

} // namespace
} // namespace zelvo::engine
