/*
 * Checks the hint from the key press to the end of its flash: what it costs, what it says, where
 * it puts the cursor and when it is refused. The tests deal a known board, press keys and compare
 * the pictures on two cells with the balls the game holds there. Time moves only as the tests
 * advance it, so the flash can be followed tick by tick.
 */
#include "ProgramFixture.h"

#include "platform/ErrorBox.h"

#include <functional>
#include <vector>

namespace zelvo::windows {
namespace {

using engine::Cell;

class Hints : public ProgramTest {
protected:
    // The swap board's first scoring swap as the board is read: (4, 3) with its right
    // neighbour, of the four the board holds.
    static constexpr Cell From{4, 3};
    static constexpr Cell To{5, 3};

    enum class Look { Own, Swapped, Neither };
    // Whether the hinted cells show their own balls or each other's.
    Look look() const
    {
        // Equal cache keys mean the same picture, so no pixels are compared. The cell's picture is
        // held against the one for the ball that the game has at ballOf.
        const auto shows = [this](Cell cell, Cell ballOf) {
            return controls->CellImages[engine::cellIndex(cell.column, cell.row)]->picture().cacheKey()
                == controls->BallImages[window->game().board()[engine::cellIndex(ballOf.column, ballOf.row)]]
                       .cacheKey();
        };
        if (shows(From, From) && shows(To, To))
            return Look::Own;
        if (shows(From, To) && shows(To, From))
            return Look::Swapped;
        return Look::Neither;
    }

    QString nameOf(Cell cell) const
    {
        return controls->CellImages[engine::cellIndex(cell.column, cell.row)]->accessibleName();
    }

    void key(Qt::Key which) { QTest::keyClick(window, which); }

    // The swap board's hint, asked and played by the keys alone.
    void playHintByKeys()
    {
        // H puts the cursor on From, Space selects that ball, Right moves to To and the second
        // Space swaps them. This works only where the hint points to the right, as on the swap
        // board.
        for (const Qt::Key pressed : {Qt::Key_H, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
            key(pressed);
    }
};

TEST_F(Hints, TheKeyFlashesTheTwoBallsPutsTheCursorOnOneAndSaysWhichWayForThreePoints)
{
    start();
    dealSwapBoard();
    const QString fromName = nameOf(From);
    const QString toName = nameOf(To);
    // Kept to show at the end that the flash changes pictures only and never the board.
    const engine::Board board = window->game().board();
    key(Qt::Key_H);
    EXPECT_EQ(controls->Label2->text(), "7");
    // The message counts from one: From is column 4, row 3, and is said as row 4, column 5.
    EXPECT_EQ(lastSaid(), "Вправо: строка 4, столбец 5. Ходов: 4. −3 очка.");
    EXPECT_EQ(window->cursorCell(), From);
    EXPECT_TRUE(controls->imCursor->isVisible());
    // A screen reader hears the balls that stand there, flash or none.
    EXPECT_EQ(nameOf(From), fromName);
    EXPECT_EQ(nameOf(To), toName);
    // Four times as if swapped, a tick of the hint's timer each, with a tick between.
    std::vector<Look> looks{look()};
    // The first look is taken right after the key, so seven ticks complete the eight looks. The
    // last one shows the balls in their own places, and the timer has stopped.
    for (int tick = 1; tick < 8; ++tick) {
        gameTime.advance(engine::HintTickMilliseconds);
        looks.push_back(look());
    }
    EXPECT_EQ(looks,
        (std::vector<Look>{
            Look::Swapped, Look::Own, Look::Swapped, Look::Own, Look::Swapped, Look::Own, Look::Swapped, Look::Own}));
    EXPECT_FALSE(controls->HintTimer.isEnabled());
    EXPECT_EQ(window->game().board(), board);
}

TEST_F(Hints, SpaceAndTheWayToGoThenPlayTheHintedSwap)
{
    start();
    dealSwapBoard();
    playHintByKeys();
    EXPECT_TRUE(window->game().isRemoving());
    EXPECT_EQ(controls->Label2->text(), "10") << "three points back from the three balls";
}

TEST_F(Hints, AskedWhileBallsFallTheHintComesOnceTheyHaveSettled)
{
    start();
    dealSwapBoard();
    playHintByKeys();
    ASSERT_TRUE(window->game().isRemoving());
    // The last message before the key. If it is unchanged after H, the request was held back in
    // silence.
    const QString paid = lastSaid();
    key(Qt::Key_H);
    EXPECT_EQ(lastSaid(), paid) << "nothing said while the balls fall";
    ASSERT_TRUE(gameTime.advanceUntil([this] { return !window->game().isRemoving(); }, 5000));
    // The settled board may offer a swap either way, so only the direction at the start of the
    // message is checked.
    EXPECT_TRUE(lastSaid().startsWith("Вправо: ") || lastSaid().startsWith("Вниз: ")) << lastSaid().toStdString();
    EXPECT_TRUE(controls->HintTimer.isEnabled());
}

TEST_F(Hints, AKeyOrAClickOnTheBoardEndsTheFlashAtOnce)
{
    start();
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"the time's key", [this] { key(Qt::Key_T); }},
        {"an arrow", [this] { key(Qt::Key_Left); }},
        {"a click on a ball", [this] { click(controls->CellImages[engine::cellIndex(0, 0)]); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dealSwapBoard();
        key(Qt::Key_H);
        // Makes sure the cells show each other's balls at this moment; otherwise finding them in
        // their own places afterwards would prove nothing.
        ASSERT_EQ(look(), Look::Swapped);
        c.act();
        EXPECT_EQ(look(), Look::Own);
        EXPECT_FALSE(controls->HintTimer.isEnabled());
    }
}

TEST_F(Hints, WhereNoSwapCanBePlayedTheKeySaysWhyAndTakesNothing)
{
    start();
    // Each case brings its own way back, because the next one deals its board into the same
    // running game. P undoes itself, while a finished game has to be played on.
    const struct {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> undo;
        QString said;
    } cases[] = {
        {"paused", [this] { key(Qt::Key_P); }, [this] { key(Qt::Key_P); }, "Подсказки нет: игра на паузе."},
        {"over", [this] { platform::guarded([this] { window->game().EnterGameOver(engine::Ending::TimeUp); }); },
            [this] { playOn(); }, "Подсказки нет: игра окончена."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dealSwapBoard();
        c.setUp();
        key(Qt::Key_H);
        EXPECT_EQ(lastSaid(), c.said);
        // The score is still 10, where a hint that is given would leave 7.
        EXPECT_EQ(controls->Label2->text(), "10");
        EXPECT_FALSE(controls->HintTimer.isEnabled());
        EXPECT_EQ(look(), Look::Own);
        c.undo();
    }
}

} // namespace
} // namespace zelvo::windows
