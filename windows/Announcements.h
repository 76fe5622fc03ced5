#pragma once

#include "engine/Board.h"
#include "engine/Clock.h"
#include "engine/GameFace.h"

#include <QString>

#include <array>

// What the game says aloud through a screen reader, in words.
namespace zelvo::windows::announcements {

// "+6 очков, +6 секунд"; a find in a chain, which pays double, says so first.
QString paid(int pointsAndSeconds, bool inAChain);

// "Время вышло. 42 очка.": said at once, over whatever is being read, in as few words.
QString gameOver(engine::Ending why, long long score);

QString paused(bool paused);

// The sound switch, which a screen reader would tell only while it has the focus.
QString sound(bool on);

// "Осталось 1 минута 5 секунд."
QString timeLeft(const engine::ClockValue& clock);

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

// The place, 1 to 9, that a result took in the table of records.
QString place(int place);

} // namespace zelvo::windows::announcements
