/*
 * Checks how runs of three or more equal balls are listed and what a find pays. Text boards with
 * painted shapes go through scanRuns directly, or through a game whose captions and timers show
 * the payment and the start of the removal cycle. Payment follows list entries, not distinct
 * cells, so a cell in two runs counts twice.
 */
#include "ErrorMessage.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvo::engine {
namespace {

// A checkerboard of 0 and 1 holds no run; shapes are painted on it in colour 7.
test::BoardRows checkerWith(const std::vector<Cell>& painted)
{
    test::BoardRows rows;
    for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c)
            rows[r] += static_cast<char>('0' + (c + r) % 2);
    // Painting indexes characters that exist only once the rows are built. Colour 7 is absent from
    // the checkerboard, so a painted cell cannot join a run with an unpainted one.
    for (const Cell& cell : painted)
        rows[cell.row][cell.column] = '7';
    return rows;
}

std::vector<Cell> entriesOf(const RemovalList& list)
{
    // Entries past count are not part of the result, so they are left out of the comparison.
    return {list.entries.begin(), list.entries.begin() + list.count};
}

// A cell is column first, then row. The cross gives its row run (3,4), (4,4), (5,4) and then its
// column run (4,3), (4,4), (4,5): five cells, six entries. In the L the row run comes first
// although it lies below the start of the column run.
TEST(ScanRuns, ListsRowRunsThenColumnRunsInScanOrder)
{
    const struct {
        const char* shape;
        std::vector<Cell> painted;
        std::vector<Cell> entries;
    } cases[] = {
        {"none", {}, {}},
        {"whole row", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}},
            {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
        {"T", {{2, 1}, {3, 1}, {4, 1}, {3, 2}, {3, 3}}, {{2, 1}, {3, 1}, {4, 1}, {3, 1}, {3, 2}, {3, 3}}},
        {"L", {{0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}}, {{0, 5}, {1, 5}, {2, 5}, {0, 3}, {0, 4}, {0, 5}}},
        {"cross", {{3, 4}, {4, 4}, {5, 4}, {4, 3}, {4, 5}}, {{3, 4}, {4, 4}, {5, 4}, {4, 3}, {4, 4}, {4, 5}}},
        {"two runs in one row", {{0, 6}, {1, 6}, {2, 6}, {4, 6}, {5, 6}, {6, 6}},
            {{0, 6}, {1, 6}, {2, 6}, {4, 6}, {5, 6}, {6, 6}}},
        {"right and bottom edges", {{5, 0}, {6, 0}, {7, 0}, {7, 5}, {7, 6}, {7, 7}},
            {{5, 0}, {6, 0}, {7, 0}, {7, 5}, {7, 6}, {7, 7}}},
        {"pairs at the edges", {{6, 2}, {7, 2}, {2, 6}, {2, 7}}, {}},
        {"column of four beside a pair", {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {4, 0}, {5, 0}},
            {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        RemovalList list;
        EXPECT_EQ(scanRuns(test::boardFromRows(checkerWith(c.painted)), &list), static_cast<int>(c.entries.size()));
        EXPECT_EQ(entriesOf(list), c.entries);
    }
}

TEST(ScanRuns, OneColourBoardFillsAllHundredTwentyEightEntries)
{
    Board board{};
    board.fill(5);
    RemovalList list;
    // Both passes list the whole board: 64 cells in row runs, then 64 in column runs, so the
    // second pass starts at entry 64.
    EXPECT_EQ(scanRuns(board, &list), 128);
    EXPECT_EQ(list.entries[0], (Cell{0, 0}));
    EXPECT_EQ(list.entries[63], (Cell{7, 7}));
    EXPECT_EQ(list.entries[64], (Cell{0, 0}));
    EXPECT_EQ(list.entries[127], (Cell{7, 7}));
}

using FindMatches = GameFixture;

TEST_F(FindMatches, PaysOnePointAndOneSecondPerEntryAndStartsTheCycle)
{
    start(checkerWith({{3, 4}, {4, 4}, {5, 4}, {4, 3}, {4, 5}}));
    face.captions[Caption::Score] = "10";
    face.setClock("00", "00", "58");

    EXPECT_EQ(game.FindMatches(), 6);
    EXPECT_EQ(face.captions[Caption::Score], "16");
    // 58 seconds plus 6 is 64, which carries to 1 minute 4 seconds.
    EXPECT_EQ(face.clock(), "00:01:04");
    EXPECT_TRUE(face.isTimerEnabled(TimerName::DelTimer));
}

TEST_F(FindMatches, WithoutRunChangesNothing)
{
    // Two equal balls at the right edge are one short of a run, so neither payment nor cycle may
    // start.
    start(checkerWith({{6, 2}, {7, 2}}));
    EXPECT_EQ(game.FindMatches(), 0);
    EXPECT_EQ(game.removalList().count, 0);
    EXPECT_EQ(face.captions[Caption::Score], "0");
    EXPECT_EQ(face.clock(), "00:00:27");
    EXPECT_FALSE(face.isTimerEnabled(TimerName::DelTimer));
}

TEST_F(FindMatches, OneColourBoardCarriesWholeMinutes)
{
    Board board{};
    board.fill(2);
    start(test::rowsFromBoard(board));
    face.setClock("00", "59", "30");
    EXPECT_EQ(game.FindMatches(), 128);
    // 128 seconds are 2:08, so 59:30 becomes 61:38 and the minutes carry into the hour.
    EXPECT_EQ(face.clock(), "01:01:38");
    EXPECT_EQ(face.captions[Caption::Score], "128");
}

TEST_F(FindMatches, DamagedScoreFailsAfterTheCycleAndTheBonusStarted)
{
    start(checkerWith({{0, 0}, {1, 0}, {2, 0}}));
    face.captions[Caption::Score] = "12x";
    EXPECT_EQ(test::messageOf([&] { game.FindMatches(); }), "'12x' is not a valid integer value");
    // The cycle is started and the three seconds are paid before the score text is parsed, so the
    // throw leaves both in place: 27 + 3 = 30. Nothing is rolled back.
    EXPECT_TRUE(face.isTimerEnabled(TimerName::DelTimer));
    EXPECT_EQ(face.clock(), "00:00:30");
    EXPECT_EQ(face.captions[Caption::Score], "12x");
}

} // namespace
} // namespace zelvo::engine
