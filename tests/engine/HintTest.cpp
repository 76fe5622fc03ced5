/*
 * Checks what a hint costs, when it is refused or put off, and how its flash runs and stops. A
 * hint takes points from the score caption, reports the swap and starts a flash that flashHint()
 * carries on tick by tick. The tests play on a board with a single move, so the swap to expect is
 * known beforehand. Tables of small functions bring the game into a state or act on it, and the
 * recorded flashes show the result.
 */
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zelvo::engine {
namespace {

const Swap CornerSwap{{6, 7}, {7, 7}};

class Hints : public GameFixture {
protected:
    // The score is set last because start() puts it back to 0.
    void startWithScore(const std::string& score)
    {
        start(test::cornerMoveBoard());
        face.captions[Caption::Score] = score;
    }

    // The flashes the window was shown, lit or not, all of the corner swap.
    std::vector<bool> flashesShown() const
    {
        // The swap is checked on the way, so callers compare only the order of lit and dark.
        std::vector<bool> lit;
        for (const auto& [swap, on] : face.flashes) {
            EXPECT_EQ(swap, CornerSwap);
            lit.push_back(on);
        }
        return lit;
    }
};

TEST_F(Hints, CostsThreePointsAndNeverTakesTheScoreBelowZero)
{
    // A hint takes three points or whatever is left: a score of 2 loses 2 and ends at 0, while 4
    // loses 3 and keeps 1.
    const struct {
        const char* score;
        int taken;
        const char* left;
    } cases[] = {{"0", 0, "0"}, {"1", 1, "0"}, {"2", 2, "0"}, {"3", 3, "0"}, {"4", 3, "1"}, {"250", 3, "247"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        face.hints.clear();
        startWithScore(c.score);
        game.hint();
        EXPECT_EQ(face.captions[Caption::Score], c.left);
        ASSERT_EQ(face.hints.size(), 1u);
        EXPECT_EQ(face.hints[0].pointsTaken, c.taken);
        EXPECT_EQ(face.hints[0].swap, CornerSwap);
        EXPECT_EQ(face.hints[0].movesLeft, 1);
    }
}

TEST_F(Hints, IsRefusedWhereNoSwapCanBePlayedAndCostsNothingThen)
{
    // The board without a move is set without a check for the end of the game, so the refusal
    // comes from the search for a move and not from the game being over.
    const struct {
        const char* what;
        std::function<void(Game&)> setUp;
        NoHint why;
    } cases[] = {
        {"while paused", [](Game& g) { g.pause(); }, NoHint::Paused},
        {"after the end", [](Game& g) { g.EnterGameOver(Ending::TimeUp); }, NoHint::Over},
        {"on a board without a move", [](Game& g) { g.setBoard(test::diagonalBoard()); }, NoHint::NoMoves},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        face.refusals.clear();
        startWithScore("10");
        c.setUp(game);
        // Read after the set-up, so that only a change made by the hint itself would show.
        const std::string scoreBefore = face.captions[Caption::Score];
        game.hint();
        EXPECT_EQ(face.refusals, std::vector<NoHint>{c.why});
        EXPECT_TRUE(face.hints.empty());
        EXPECT_TRUE(face.flashes.empty());
        EXPECT_FALSE(face.isTimerEnabled(TimerName::HintTimer));
        EXPECT_EQ(face.captions[Caption::Score], scoreBefore);
    }
}

TEST_F(Hints, AskedWhileBallsFallIsGivenOnceTheBoardHasSettledUnlessThePlayerWentOn)
{
    // A hint asked for during a removal cycle is neither given nor refused but kept until the
    // board is still. Going on, a pause or the end drops it for good, which is why these cases
    // expect no hint even after the cycle has finished.
    const struct {
        const char* what;
        std::function<void(Game&)> meanwhile;
        size_t hints;
    } cases[] = {
        {"the board settles", [](Game&) {}, 1},
        {"the player goes on", [](Game& g) { g.endHint(); }, 0},
        {"a pause", [](Game& g) { g.pause(); }, 0},
        {"the end", [](Game& g) { g.EnterGameOver(Ending::TimeUp); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        face.hints.clear();
        face.refusals.clear();
        startWithScore("10");
        test::BoardRows rows = test::cornerMoveBoard();
        // Three 7s in the top row start a cycle far from the corner, whose move is still there to
        // be hinted afterwards.
        rows[0].replace(0, 3, "777");
        game.setBoard(test::boardFromRows(rows));
        ASSERT_EQ(game.FindMatches(), 3);
        game.hint();
        EXPECT_TRUE(face.hints.empty()) << "nothing is hinted on a moving board";
        c.meanwhile(game);
        // New balls may form further runs, so the number of phases is open; the limit of 100 keeps
        // a cycle that never ends from hanging the test.
        for (int tick = 0; game.isRemoving() && tick < 100; ++tick)
            game.runRemovalPhase();
        ASSERT_FALSE(game.isRemoving());
        EXPECT_EQ(face.hints.size(), c.hints);
        EXPECT_TRUE(face.refusals.empty());
        EXPECT_EQ(game.isHinting(), c.hints > 0);
    }
}

TEST_F(Hints, TheTwoBallsFlashAFewTimesAndThenShowThemselvesAgain)
{
    startWithScore("10");
    game.hint();
    EXPECT_TRUE(face.isTimerEnabled(TimerName::HintTimer));
    EXPECT_EQ(flashesShown(), std::vector<bool>{true});
    // The hint itself lights the balls once, so one tick fewer than two per flash is needed. The
    // eight entries below are that first one and seven ticks, and the last leaves the balls dark
    // and the timer off.
    for (int tick = 1; tick < 2 * Game::HintFlashes; ++tick)
        game.flashHint();
    EXPECT_EQ(flashesShown(), (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_FALSE(face.isTimerEnabled(TimerName::HintTimer));
    EXPECT_FALSE(game.isHinting());
    // Nothing of the hint changed the board or the pictures.
    EXPECT_EQ(game.board(), test::boardFromRows(test::cornerMoveBoard()));
    EXPECT_EQ(face.cells[cellIndex(6, 7)].colour, 5);
}

TEST_F(Hints, AnyMoveOfThePlayerEndsTheFlashAtOnce)
{
    const struct {
        const char* what;
        std::function<void(Game&)> act;
    } cases[] = {
        {"a click on the board",
            [](Game& g) {
                g.clickCell({0, 0});
            }},
        {"a new game", [](Game& g) { g.StartNewGame(); }},
        {"a pause", [](Game& g) { g.pause(); }},
        {"a loaded game",
            [](Game& g) {
                g.restore({"5", "00", "00", "12"}, test::diagonalBoard());
            }},
        {"the end of the game", [](Game& g) { g.EnterGameOver(Ending::TimeUp); }},
        {"the player's going on", [](Game& g) { g.endHint(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        face.flashes.clear();
        startWithScore("10");
        game.hint();
        c.act(game);
        // One lit entry from the hint and one dark entry from the act: the balls must not be left
        // lit, nor put out twice.
        EXPECT_EQ(flashesShown(), (std::vector<bool>{true, false}));
        EXPECT_FALSE(face.isTimerEnabled(TimerName::HintTimer));
        EXPECT_FALSE(game.isHinting());
    }
}

TEST_F(Hints, ASecondHintStartsItsFlashAfreshAndCostsAgain)
{
    startWithScore("10");
    game.hint();
    game.flashHint();
    game.flashHint();
    game.hint();
    EXPECT_EQ(face.captions[Caption::Score], "4");
    // The second hint first puts out the lit balls of the first, then lights them again, which
    // gives the last false and true. The score went from 10 to 7 to 4.
    EXPECT_EQ(flashesShown(), (std::vector<bool>{true, false, true, false, true}));
    for (int tick = 1; tick < 2 * Game::HintFlashes - 1; ++tick)
        game.flashHint();
    EXPECT_TRUE(game.isHinting()) << "the second hint flashes as long as the first";
    game.flashHint();
    EXPECT_FALSE(game.isHinting());
}

TEST_F(Hints, ACaptionThatIsNoNumberLeavesNoHintHalfGiven)
{
    // The score has to be read before anything is shown or started, or the error would leave balls
    // flashing for a hint that was never paid.
    startWithScore("x");
    EXPECT_THROW(game.hint(), AppError);
    EXPECT_TRUE(face.flashes.empty());
    EXPECT_FALSE(face.isTimerEnabled(TimerName::HintTimer));
    EXPECT_FALSE(game.isHinting());
}

} // namespace
} // namespace zelvo::engine
