#include "windows/Announcements.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace zelvo::windows::announcements {
namespace {

// Everything the game says aloud, with the Russian word forms that follow a number.
TEST(Announcements, SayWhatHappenedInWholeRussian)
{
    const struct {
        QString said;
        QString expected;
    } cases[] = {
        {paid(1, false), "+1 очко, +1 секунда"},
        {paid(3, false), "+3 очка, +3 секунды"},
        {paid(5, false), "+5 очков, +5 секунд"},
        {paid(11, false), "+11 очков, +11 секунд"},
        {paid(12, true), "Цепочка, вдвое: +12 очков, +12 секунд"},
        {paid(21, false), "+21 очко, +21 секунда"},
        {paid(22, true), "Цепочка, вдвое: +22 очка, +22 секунды"},
        {paid(114, false), "+114 очков, +114 секунд"},
        {gameOver(engine::Ending::TimeUp, "42"), "Игра окончена: время вышло. Очки: 42."},
        {gameOver(engine::Ending::NoMoves, "0"), "Игра окончена: ходов нет. Очки: 0."},
        {paused(true), "Пауза."},
        {paused(false), "Игра продолжается."},
        {timeLeft({0, 0, 27}), "Осталось 27 секунд."},
        {timeLeft({0, 0, 0}), "Осталось 0 секунд."},
        {timeLeft({0, 1, 5}), "Осталось 1 минута 5 секунд."},
        {timeLeft({0, 2, 1}), "Осталось 2 минуты 1 секунда."},
        {timeLeft({1, 0, 3}), "Осталось 1 час 0 минут 3 секунды."},
        {timeLeft({99, 59, 59}), "Осталось 99 часов 59 минут 59 секунд."},
        {place(1), "Новый рекорд: 1 место из 9."},
        {loaded(42, {0, 1, 5}), "Игра загружена: 42 очка, 1 минута 5 секунд."},
        {loaded(1, {0, 0, 27}), "Игра загружена: 1 очко, 27 секунд."},
        {loaded(0, {2, 0, 0}), "Игра загружена: 0 очков, 2 часа 0 минут 0 секунд."},
        {saved("game.zlv"), "Игра записана в файл game.zlv."},
        {askName(120, 3), "120 очков, 3 место. Введите имя."},
        {askName(21, 9), "21 очко, 9 место. Введите имя."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.said, c.expected);
}

// The table as the results window says it: the row that has just entered first, marked,
// then the others in their order; a name is said as it was typed, whatever it holds.
TEST(Announcements, RecordsSayTheNewRowFirst)
{
    const std::vector<RecordRow> rows{{"Петя", "405"}, {"Аня", "120"}, {"%2 %1", "45"}};
    const struct {
        std::optional<int> newRow;
        QString expected;
    } cases[] = {
        {std::nullopt, "1 место, Петя, 405. 2 место, Аня, 120. 3 место, %2 %1, 45."},
        {1, "Новый рекорд: 2 место, Аня, 120. 1 место, Петя, 405. 3 место, %2 %1, 45."},
        {0, "Новый рекорд: 1 место, Петя, 405. 2 место, Аня, 120. 3 место, %2 %1, 45."},
        {2, "Новый рекорд: 3 место, %2 %1, 45. 1 место, Петя, 405. 2 место, Аня, 120."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(records(rows, c.newRow), c.expected);
}

} // namespace
} // namespace zelvo::windows::announcements
