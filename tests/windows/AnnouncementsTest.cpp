/*
 * Compares the Russian sentences built by the announcement functions with literal text, without
 * opening a window or playing a game. In the first test the sentences are made while the table of
 * cases is being filled, and a loop then compares the finished strings. The second test hands one
 * list of records to records() and varies only which row is new. No case depends on another, so
 * rows can be added in whatever order reads best.
 */
#include "windows/Announcements.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace zelvo::windows::announcements {
namespace {

// Everything the game says aloud, with the Russian word forms that follow a number.
TEST(Announcements, SayWhatHappenedInWholeRussian)
{
    // The numbers are picked for the three Russian forms. 1, 21 and 101 take "очко", 3, 22 and 42
    // take "очка", and 0, 5, 11, 12, 114 and 120 take "очков". The last two digits decide before
    // the last one: 114 ends in 4, yet its 14 asks for "очков", while 22 gets "очка".
    const struct {
        // Filled by the call written in the row, so each function has already run before the loop
        // starts.
        QString said;
        // Places on the board are passed from 0 and said from 1: row 2 is said as "Строка 3", and
        // column 7 as "Столбец 8".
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
        {gameOver(engine::Ending::TimeUp, 42), "Время вышло. 42 очка."},
        {gameOver(engine::Ending::NoMoves, 0), "Ходов нет. 0 очков."},
        {gameOver(engine::Ending::NoMoves, 101), "Ходов нет. 101 очко."},
        {lastSeconds(10), "10 секунд"},
        {lastSeconds(5), "5 секунд"},
        {score(0), "Очки: 0."},
        {score(42), "Очки: 42."},
        {colour(0), "оранжевый"},
        {colour(7), "зелёный"},
        {line(Line::Row, 2, {1, 1, 6, 0, 2, 3, 4, 5}),
            "Строка 3: розовый, розовый, белый, оранжевый, синий, красный, голубой, фиолетовый."},
        {line(Line::Column, 7, {7, 7, 7, 7, 7, 7, 7, 6}),
            "Столбец 8: зелёный, зелёный, зелёный, зелёный, зелёный, зелёный, зелёный, белый."},
        {swapRefused(), "Нет ряда, шарики вернулись."},
        {paused(true), "Пауза."},
        {paused(false), "Игра продолжается."},
        {timeLeft({0, 0, 27}), "Осталось 27 секунд."},
        {timeLeft({0, 0, 0}), "Осталось 0 секунд."},
        {timeLeft({0, 1, 5}), "Осталось 1 минута 5 секунд."},
        {timeLeft({0, 2, 1}), "Осталось 2 минуты 1 секунда."},
        {timeLeft({1, 0, 3}), "Осталось 1 час 0 минут 3 секунды."},
        {timeLeft({99, 59, 59}), "Осталось 99 часов 59 минут 59 секунд."},
        {place(1), "Новый рекорд: 1 место из 9."},
        // Rows and columns from 1, as the board's table counts them, and what the hint took.
        {hint({{{3, 2}, {4, 2}}, 7, 3}), "Вправо: строка 3, столбец 4. Ходов: 7. −3 очка."},
        {hint({{{0, 0}, {0, 1}}, 1, 1}), "Вниз: строка 1, столбец 1. Ходов: 1. −1 очко."},
        {hint({{{7, 6}, {7, 7}}, 21, 0}), "Вниз: строка 7, столбец 8. Ходов: 21."},
        {noHint(engine::NoHint::Paused), "Подсказки нет: игра на паузе."},
        {noHint(engine::NoHint::Over), "Подсказки нет: игра окончена."},
        {noHint(engine::NoHint::NoMoves), "Подсказки нет: ходов нет."},
        // An untimed game pays no seconds, and its clock is said to stand.
        {paid(3, false, false), "+3 очка"},
        {paid(22, true, false), "Цепочка, вдвое: +22 очка"},
        {untimed(), "Без времени."},
        {newGameWaiting({0, 0, 27}), "Новая игра, 27 секунд. F1 — помощь."},
        {newGameWaiting({0, 1, 1}), "Новая игра, 1 минута 1 секунда. F1 — помощь."},
        {paceName(engine::Pace::Timed), "На время"},
        {paceName(engine::Pace::Untimed), "Без времени"},
        {paceName(engine::Pace::TimedFromFirstMove), "На время с первого хода"},
        {loaded(42, engine::ClockValue{0, 1, 5}), "Игра загружена: 42 очка, 1 минута 5 секунд."},
        {loaded(1, engine::ClockValue{0, 0, 27}), "Игра загружена: 1 очко, 27 секунд."},
        {loaded(0, engine::ClockValue{2, 0, 0}), "Игра загружена: 0 очков, 2 часа 0 минут 0 секунд."},
        {saved("game.zlv"), "Игра записана в файл game.zlv."},
        {askName(120, 3), "120 очков, 3 место. Введите имя."},
        {askName(21, 9), "21 очко, 9 место. Введите имя."},
        {loaded(42, std::nullopt), "Игра загружена: 42 очка."},
    };
    // EXPECT_EQ goes on after a mismatch, so one run shows each sentence that differs.
    for (const auto& c : cases)
        EXPECT_EQ(c.said, c.expected);
}

// The table as the results window says it: the row that has just entered first, marked,
// then the others in their order; a name is said as it was typed, whatever it holds.
TEST(Announcements, RecordsSayTheNewRowFirst)
{
    // The third name looks like the place markers of QString::arg. Were the sentence filled by one
    // arg() after another, a later call would replace the "%1" inside the name, so the expected
    // text keeps "%2 %1" just as typed.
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
    // newRow is an index from 0 into rows, and nullopt means that no row is new. With 1, Аня's row
    // is said first but keeps its own number, so the places come out as 2, 1, 3 and are not
    // counted again in the order of speech.
    for (const auto& c : cases)
        EXPECT_EQ(records(rows, c.newRow), c.expected);
}

} // namespace
} // namespace zelvo::windows::announcements
