#include "storage/SavedGame.h"
#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvo::storage {
namespace {

SavedGame sample()
{
    SavedGame game{"1234", "00", "07", "05", {}};
    // Neighbouring cells get different colours, so a board read back one cell off would not match.
    for (int cell = 0; cell < engine::CellCount; ++cell)
        game.board[cell] = (cell * 3) % engine::ColourCount;
    return game;
}

LineList written(const SavedGame& game)
{
    LineList lines;
    for (int line = 0; line < SavedGame::LineCount; ++line)
        lines.append(QString());
    game.write(lines);
    return lines;
}

TEST(SavedGame, WritesBothCopiesAndReadsTheSecond)
{
    const SavedGame game = sample();
    LineList lines = written(game);
    EXPECT_EQ(lines.line(0), "1234");
    EXPECT_EQ(lines.line(2), "07");
    EXPECT_EQ(lines.line(4 + 9), QString::number(game.board[9]));
    EXPECT_TRUE(lines.line(68).isEmpty());
    EXPECT_EQ(lines.line(363), "05");
    // The second board starts at 360 + 4 = 364, which puts its last cell, 63, on the last line of
    // the file.
    EXPECT_EQ(lines.line(427), QString::number(game.board[63]));

    // The first copy is never read.
    lines.setLine(0, "garbage");
    lines.setLine(10, "9");
    const SavedGame read = SavedGame::read(lines, "game.zlv");
    EXPECT_EQ(read.score, "1234");
    EXPECT_EQ(read.hours + ":" + read.minutes + ":" + read.seconds, "00:07:05");
    EXPECT_EQ(read.board, game.board);

    // The largest score and hours a file may hold.
    lines.setLine(360, "999999999");
    lines.setLine(361, "999999999");
    EXPECT_EQ(SavedGame::read(lines, "game.zlv").score, "999999999");
}

TEST(SavedGame, RefusesAnyFileThatIsNotWhole)
{
    const struct {
        const char* what;
        std::function<void(LineList&)> damage;
        const char* reason;
    } cases[] = {
        {"too short",
            [](LineList& l) {
                l = LineList();
                l.append("5");
            },
            "строк в нём 1, а должно быть 428"},
        {"colour 8", [](LineList& l) { l.setLine(364 + 5, "8"); },
            "в строке 370 записано «8», а должно быть число от 0 до 7"},
        {"colour -1", [](LineList& l) { l.setLine(427, "-1"); },
            "в строке 428 записано «-1», а должно быть число от 0 до 7"},
        {"text for a colour", [](LineList& l) { l.setLine(364, "red"); },
            "в строке 365 записано «red», а должно быть число от 0 до 7"},
        {"text for the score", [](LineList& l) { l.setLine(360, "12a"); },
            "в строке 361 записано «12a», а должно быть число от 0 до 999999999"},
        {"score past the room to grow", [](LineList& l) { l.setLine(360, "1000000000"); },
            "в строке 361 записано «1000000000», а должно быть число от 0 до 999999999"},
        {"hours past the room to grow", [](LineList& l) { l.setLine(361, "2147483647"); },
            "в строке 362 записано «2147483647», а должно быть число от 0 до 999999999"},
        {"negative hours", [](LineList& l) { l.setLine(361, "-1"); },
            "в строке 362 записано «-1», а должно быть число от 0 до 999999999"},
        {"minutes 60", [](LineList& l) { l.setLine(362, "60"); },
            "в строке 363 записано «60», а должно быть число от 0 до 59"},
        {"seconds 60", [](LineList& l) { l.setLine(363, "60"); },
            "в строке 364 записано «60», а должно быть число от 0 до 59"},
        {"first fault named",
            [](LineList& l) {
                l.setLine(400, "x");
                l.setLine(363, "99");
            },
            "в строке 364 записано «99», а должно быть число от 0 до 59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a new list, so damage does not carry over to the next.
        LineList lines = written(sample());
        c.damage(lines);
        // The path serves the message alone; the data comes from the lines passed in.
        EXPECT_EQ(test::messageOf([&] { SavedGame::read(lines, "/saves/game.zlv"); }),
            std::string("Файл /saves/game.zlv не является сохранённой игрой Zelvo: ") + c.reason);
    }
}

} // namespace
} // namespace zelvo::storage
