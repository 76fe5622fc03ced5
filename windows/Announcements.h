#pragma once

#include "engine/Clock.h"
#include "engine/GameFace.h"

#include <QString>

// What the game says aloud through a screen reader, in words.
namespace zelvo::windows::announcements {

// "+6 очков, +6 секунд"; a find in a chain, which pays double, says so first.
QString paid(int pointsAndSeconds, bool inAChain);

// "Игра окончена: время вышло. Очки: 42."
QString gameOver(engine::Ending why, const QString& score);

QString paused(bool paused);

// The sound switch, which a screen reader would tell only while it has the focus.
QString sound(bool on);

// "Осталось 1 минута 5 секунд."
QString timeLeft(const engine::ClockValue& clock);

// The place, 1 to 9, that a result took in the table of records.
QString place(int place);

} // namespace zelvo::windows::announcements
