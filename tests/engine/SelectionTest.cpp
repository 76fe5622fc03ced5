/*
 * Checks what clicks on the board do: select a ball and make it bounce, drop it, move the
 * selection, or swap two neighbours. Each test starts from the diagonal board, on which no swap
 * makes a run, and those that need a run or a different board load their own. Results are read
 * from the game's selection and from what the window `face` recorded: ball positions, timers,
 * sounds, swaps and captions. The bounce is stepped by calling lowerBouncingBall() and
 * raiseBouncingBall() directly, so no test waits for a timer.
 */
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvo::engine {
namespace {

class Selection : public GameFixture {
protected:
    void SetUp() override { start(test::rowsFromBoard(test::diagonalBoard())); }

    int topOf(int column, int row) const { return face.cells[cellIndex(column, row)].top; }
    bool selected(int column, int row) const
    {
        // The cell counts only while a ball is selected, so both are asked.
        return game.isBallSelected() && game.selectedCell() == Cell{column, row};
    }
};

TEST_F(Selection, ClickSelectsAndTheBallBouncesAroundItsPlace)
{
    click(2, 5);
    EXPECT_TRUE(selected(2, 5));
    // The ball swings two pixels either side of its resting place, and the click puts it in the
    // upper position at once.
    EXPECT_EQ(topOf(2, 5), geometry::cellTop(5) - 2);
    EXPECT_TRUE(face.isTimerEnabled(TimerName::TimerMoveUP));
    EXPECT_EQ(face.sounds, std::vector<Sound>{Sound::Selection});

    game.lowerBouncingBall();
    EXPECT_EQ(topOf(2, 5), geometry::cellTop(5) + 2);
    // Exactly one of the two bounce timers is on at a time: TimerMoveUP while the ball is up,
    // TimerMoveDown while it is down. Each step hands over to the other.
    EXPECT_FALSE(face.isTimerEnabled(TimerName::TimerMoveUP));
    EXPECT_TRUE(face.isTimerEnabled(TimerName::TimerMoveDown));

    game.raiseBouncingBall();
    EXPECT_EQ(topOf(2, 5), geometry::cellTop(5) - 2);
    EXPECT_TRUE(face.isTimerEnabled(TimerName::TimerMoveUP));
    EXPECT_FALSE(face.isTimerEnabled(TimerName::TimerMoveDown));
}

TEST_F(Selection, ClickingTheSelectedBallDropsItWithASound)
{
    click(4, 4);
    game.lowerBouncingBall();
    click(4, 4);
    EXPECT_FALSE(game.isBallSelected());
    // The ball was two pixels low when clicked, and it must return to its resting place, not keep
    // the offset.
    EXPECT_EQ(topOf(4, 4), geometry::cellTop(4));
    EXPECT_EQ(face.sounds.size(), 2u);
}

TEST_F(Selection, ClickOnACellThatCannotSwapMovesTheSelection)
{
    // The diagonal board has no move, so a neighbour is refused like a far cell.
    const struct {
        const char* what;
        Cell clicked;
        // Only a swap tried and undone is told: the other clicks only select.
        int refusalsTold;
    } cases[] = {{"diagonal", {4, 4}, 0}, {"two away", {5, 3}, 0}, {"refused neighbour", {3, 4}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the game afresh, so that the selection left by the previous case does not turn
        // the first click into a second one.
        SetUp();
        click(3, 3);
        click(c.clicked.column, c.clicked.row);
        EXPECT_TRUE(selected(c.clicked.column, c.clicked.row));
        EXPECT_EQ(topOf(3, 3), geometry::cellTop(3));
        EXPECT_EQ(topOf(c.clicked.column, c.clicked.row), geometry::cellTop(c.clicked.row) - 2);
        // Also covers the refused neighbour, whose swap was tried on the board and must leave no
        // trace there.
        EXPECT_EQ(game.board(), test::diagonalBoard());
        EXPECT_FALSE(face.isTimerEnabled(TimerName::DelTimer));
        EXPECT_EQ(face.captions[Caption::Score], "0");
        EXPECT_TRUE(face.swaps.empty()) << "no swap is shown moving";
        EXPECT_EQ(face.refusedSwaps, c.refusalsTold);
    }
}

TEST_F(Selection, SwapThatMakesARunThroughEitherBallIsAccepted)
{
    // Row 0 reads 5 5 2 5: moving the 5 at column 3 into column 2 completes three.
    const struct {
        const char* what;
        Cell first;
        // Both cases swap columns 2 and 3 and differ only in which is clicked first. The 5 lands
        // in column 2, which is the clicked cell in one case and the selected cell in the other,
        // so a search around just one of them would fail a case.
        Cell second;
    } cases[] = {{"run through the clicked cell", {3, 0}, {2, 0}}, {"run through the selected cell", {2, 0}, {3, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
        rows[0] = "55254567";
        start(rows);
        // The window keeps its records between cases, and the exact lists below belong to one
        // case.
        face.sounds.clear();
        face.swaps.clear();
        click(c.first.column, c.first.row);
        click(c.second.column, c.second.row);

        EXPECT_EQ(test::rowsFromBoard(game.board())[0], "55524567");
        EXPECT_EQ(face.cells[cellIndex(2, 0)].colour, 5);
        EXPECT_EQ(face.cells[cellIndex(3, 0)].colour, 2);
        EXPECT_FALSE(game.isBallSelected());
        EXPECT_EQ(topOf(c.first.column, 0), geometry::cellTop(0));
        EXPECT_TRUE(face.isTimerEnabled(TimerName::DelTimer));
        EXPECT_EQ(game.removalList().count, 3);
        EXPECT_EQ(face.captions[Caption::Score], "3");
        // A swap's own find pays points but no seconds.
        EXPECT_EQ(face.clock(), "00:00:30");
        // One sound for each click; the removal sound is absent because no removal phase has run
        // yet.
        EXPECT_EQ(face.sounds, (std::vector<Sound>{Sound::Selection, Sound::Selection}));
        EXPECT_EQ(face.swaps, (std::vector<std::pair<Cell, Cell>>{{c.first, c.second}}));
        EXPECT_EQ(face.refusedSwaps, 0);
    }
}

TEST_F(Selection, ClicksAreIgnoredWholeDuringACycleAndAfterTheEnd)
{
    const struct {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"removal cycle",
            [this] {
                start(diagonalWith({{{5, 6}, '7'}, {{6, 6}, '7'}, {{7, 6}, '7'}}));
                // A failed ASSERT here leaves only the lambda, and the loop below goes on with its
                // click.
                ASSERT_GT(game.FindMatches(), 0);
            }},
        {"game over", [this] { game.EnterGameOver(Ending::NoMoves); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Cleared before the state is set up, so the later check covers sounds from that as well
        // as from the click.
        face.sounds.clear();
        c.set();
        click(1, 1);
        EXPECT_FALSE(game.isBallSelected());
        EXPECT_EQ(topOf(1, 1), geometry::cellTop(1));
        EXPECT_TRUE(face.sounds.empty());
    }
}

TEST_F(Selection, StopBouncePutsTheBallBackFromEitherPosition)
{
    click(6, 2);
    game.lowerBouncingBall();
    game.StopBounce();
    EXPECT_FALSE(game.isBallSelected());
    EXPECT_EQ(topOf(6, 2), geometry::cellTop(2));
    // The picture must still show the ball that the board holds in this cell.
    EXPECT_EQ(face.cells[cellIndex(6, 2)].colour, game.board()[cellIndex(6, 2)]);
}

TEST_F(Selection, LoadedBoardKeepsTheSelectedBallBouncing)
{
    click(5, 5);
    game.lowerBouncingBall();
    test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
    rows[0] = "76543210";
    game.setBoard(test::boardFromRows(rows));
    EXPECT_TRUE(selected(5, 5));
    // Loading a board redraws every cell, yet the selected ball keeps its lowered offset of two
    // pixels while its neighbour is drawn at rest.
    EXPECT_EQ(topOf(5, 5), geometry::cellTop(5) + 2);
    EXPECT_EQ(topOf(5, 4), geometry::cellTop(4));
    EXPECT_EQ(face.cells[cellIndex(0, 0)].colour, 7);
}

} // namespace
} // namespace zelvo::engine
