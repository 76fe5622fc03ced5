#include "ProgramFixture.h"

namespace zelvo::windows {
namespace {

using engine::Cell;

class DragToSwap : public ProgramTest {
protected:
    struct Outcome {
        engine::Board board;
        std::optional<Cell> selected;
        QString score;
        friend bool operator==(const Outcome&, const Outcome&) = default;
        friend void PrintTo(const Outcome& outcome, std::ostream* out)
        {
            for (const std::string& row : test::rowsFromBoard(outcome.board))
                *out << row << ' ';
            if (outcome.selected)
                *out << "selected " << outcome.selected->column << ',' << outcome.selected->row << ' ';
            *out << "score " << outcome.score.toStdString();
        }
    };
    Outcome outcome() const
    {
        const engine::Game& game = window->game();
        return {game.board(), game.isBallSelected() ? std::optional(game.selectedCell()) : std::nullopt,
            controls->Label2->text()};
    }

    platform::PictureControl* cell(Cell at) const { return controls->CellImages[engine::cellIndex(at.column, at.row)]; }
    QPoint centreOf(Cell at) const { return centre(cell(at)); }

    // Presses on the ball of `from`, moves to `to` (window pixels) and releases there.
    void drag(Cell from, QPoint to) const
    {
        press(cell(from));
        moveTo(window, to);
        release(window, to);
    }
};

TEST_F(DragToSwap, OntoANeighbourPlaysAsTwoClicksAndAnyOtherDragAsNone)
{
    start();
    const Cell from{4, 4};
    const struct {
        const char* name;
        QPoint to;
        // The ball the release clicks, when the drag plays.
        std::optional<Cell> second;
        bool duringRemoval = false;
    } cases[] = {
        {"right, a run", centreOf({5, 4}), Cell{5, 4}},
        {"left, refused", centreOf({3, 4}), Cell{3, 4}},
        {"up, a run", centreOf({4, 3}), Cell{4, 3}},
        {"down, refused", centreOf({4, 5}), Cell{4, 5}},
        {"a ball two columns away", centreOf({6, 4}), std::nullopt},
        {"a diagonal neighbour", centreOf({5, 5}), std::nullopt},
        {"off the board", {20, 450}, std::nullopt},
        {"right during a removal cycle", centreOf({5, 4}), std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dealSwapBoard();
        if (c.duringRemoval) {
            // The swap up makes a run, and its removal cycle takes no clicks.
            click(cell(from));
            click(cell({4, 3}));
            ASSERT_TRUE(window->game().isRemoving());
        }
        const Outcome untouched = outcome();
        Outcome expected = untouched;
        if (c.second) {
            click(cell(from));
            click(cell(*c.second));
            expected = outcome();
            ASSERT_NE(expected, untouched) << "the two clicks leave a trace";
            dealSwapBoard();
        }
        drag(from, c.to);
        EXPECT_EQ(outcome(), expected);
    }
}

// Whatever was selected before, a drag tries the swap of the two balls it joins, and only
// that one: the selected ball dragged swaps, and a neighbour of the selection dragged
// away swaps nothing with the selection.
TEST_F(DragToSwap, PlaysAsIfNothingWereSelected)
{
    start();
    const Cell from{4, 4};
    const struct {
        const char* name;
        Cell selected;
        Cell onto;
    } cases[] = {
        {"the selected ball onto a run", from, {5, 4}},
        {"the selected ball onto a refusal", from, {4, 5}},
        {"from beside the selection, whose swap would run, onto a refusal", {5, 4}, {4, 5}},
        {"from beside the selection onto the selection", {4, 3}, {4, 3}},
        {"far from the selection onto a run", {0, 0}, {5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dealSwapBoard();
        drag(from, centreOf(c.onto));
        const Outcome expected = outcome();

        dealSwapBoard();
        click(cell(c.selected));
        ASSERT_TRUE(window->game().isBallSelected());
        drag(from, centreOf(c.onto));
        EXPECT_EQ(outcome(), expected);
    }
}

} // namespace
} // namespace zelvo::windows
