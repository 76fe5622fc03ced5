#include "SavedGame.h"
#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

savedgame::SavedGame sample()
{
    savedgame::SavedGame game{"1234", "00", "07", "05", {}};
    for (int cell = 0; cell < zelvo::CellCount; ++cell)
        game.board[cell] = (cell * 3) % zelvo::ColourCount;
    return game;
}

platform::LineList written(const savedgame::SavedGame& game)
{
    platform::LineList lines;
    for (int line = 0; line < savedgame::LineCount; ++line)
        lines.append(QString());
    savedgame::write(lines, game);
    return lines;
}

TEST(SavedGame, WritesBothCopiesAndReadsTheSecond)
{
    const savedgame::SavedGame game = sample();
    platform::LineList lines = written(game);
    EXPECT_EQ(lines.line(0), "1234");
    EXPECT_EQ(lines.line(2), "07");
    EXPECT_EQ(lines.line(4 + 9), QString::number(game.board[9]));
    EXPECT_TRUE(lines.line(68).isEmpty());
    EXPECT_EQ(lines.line(363), "05");
    EXPECT_EQ(lines.line(427), QString::number(game.board[63]));

    // The first copy is never read.
    lines.setLine(0, "garbage");
    lines.setLine(10, "9");
    const savedgame::SavedGame read = savedgame::read(lines, "game.zlv");
    EXPECT_EQ(read.score, "1234");
    EXPECT_EQ(read.hours + ":" + read.minutes + ":" + read.seconds, "00:07:05");
    EXPECT_EQ(read.board, game.board);
}

TEST(SavedGame, RefusesAnyFileThatIsNotWhole)
{
    const struct {
        const char* what;
        std::function<void(platform::LineList&)> damage;
        const char* reason;
    } cases[] = {
        {"too short",
            [](platform::LineList& l) {
                l = platform::LineList();
                l.append("5");
            },
            "it has 1 lines instead of 428"},
        {"colour 8", [](platform::LineList& l) { l.setLine(364 + 5, "8"); },
            "line 370 reads \"8\", where a number from 0 to 7 belongs"},
        {"colour -1", [](platform::LineList& l) { l.setLine(427, "-1"); },
            "line 428 reads \"-1\", where a number from 0 to 7 belongs"},
        {"text for a colour", [](platform::LineList& l) { l.setLine(364, "red"); },
            "line 365 reads \"red\", where a number from 0 to 7 belongs"},
        {"text for the score", [](platform::LineList& l) { l.setLine(360, "12a"); },
            "line 361 reads \"12a\", where a number from 0 to 2147483647 belongs"},
        {"negative hours", [](platform::LineList& l) { l.setLine(361, "-1"); },
            "line 362 reads \"-1\", where a number from 0 to 2147483647 belongs"},
        {"minutes 60", [](platform::LineList& l) { l.setLine(362, "60"); },
            "line 363 reads \"60\", where a number from 0 to 59 belongs"},
        {"seconds 60", [](platform::LineList& l) { l.setLine(363, "60"); },
            "line 364 reads \"60\", where a number from 0 to 59 belongs"},
        {"first fault named",
            [](platform::LineList& l) {
                l.setLine(400, "x");
                l.setLine(363, "99");
            },
            "line 364 reads \"99\", where a number from 0 to 59 belongs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LineList lines = written(sample());
        c.damage(lines);
        EXPECT_EQ(zelvo::test::messageOf([&] { savedgame::read(lines, "/saves/game.zlv"); }),
            std::string("/saves/game.zlv is not a saved game of Zelvo: ") + c.reason);
    }
}

} // namespace
