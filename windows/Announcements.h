#pragma once

#include "engine/Board.h"
#include "engine/Clock.h"
#include "engine/GameFace.h"
#include "engine/Pace.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the game says aloud through a screen reader, in words.
namespace zelvo::windows::announcements {

// "+6 очков, +6 секунд", or "+6 очков" in an untimed game; a find in a chain, which pays
// double, says so first.
QString paid(int pointsAndSeconds, bool inAChain, bool timed = true);

// "Время вышло. 42 очка.": said at once, over whatever is being read, in as few words.
QString gameOver(engine::Ending why, long long score);

QString paused(bool paused);

// The sound switch, which a screen reader would tell only while it has the focus.
QString sound(bool on);

// "Осталось 1 минута 5 секунд."
QString timeLeft(const engine::ClockValue& clock);

// "Подсказка: строка 3, столбец 4, вправо. Ходов: 7. −3 очка.": rows and columns counted
// from 1, as the board's table counts them; the cost is left out when it took nothing.
QString hint(const engine::Hint& hint);

// "Подсказки нет: игра на паузе."
QString noHint(engine::NoHint why);

// What T says in an untimed game.
QString untimed();

// "Новая игра, 27 секунд. F1 — помощь.": a game whose clock waits for the first move.
QString newGameWaiting(const engine::ClockValue& clock);

// The name of a pace, as U says it: "Без времени".
QString paceName(engine::Pace pace);

// "10 секунд": the last seconds, said at once, over whatever is being read.
QString lastSeconds(long long left);

// "Очки: 42."
QString score(long long score);

// The colour of a ball, 0 to 7, as a cell of the board is named: "розовый".
QString colour(int colour);

// A row or a column of the board as its colours, in one breath: "Строка 3: розовый,
// белый, …". `number` counts from 0.
enum class Line { Row, Column };
QString line(Line which, int number, const std::array<int, engine::BoardSize>& colours);

// Two neighbours swapped that made no run.
QString swapRefused();
// "Игра загружена: 42 очка, 1 минута 5 секунд."
// "Игра загружена: 42 очка." in an untimed game, which has no clock.
QString loaded(int score, const std::optional<engine::ClockValue>& clock);

// "Игра записана в файл game.zlv."
QString saved(const QString& fileName);

// "120 очков, 3 место. Введите имя.": the name dialog, as it opens.
QString askName(int score, int place);

// A row of the table of records, as the results window shows it.
struct RecordRow {
    QString name;
    QString score;
};
// "Новый рекорд: 3 место, Аня, 120. 1 место, Петя, 405. …": the table, the row of a
// result that has just entered it first.
QString records(const std::vector<RecordRow>& rows, std::optional<int> newRow);

// The place, 1 to 9, that a result took in the table of records.
QString place(int place);

} // namespace zelvo::windows::announcements
