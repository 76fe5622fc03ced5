#pragma once

#include "engine/Clock.h"
#include "engine/GameFace.h"

#include <QString>

#include <optional>
#include <vector>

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

// "Игра загружена: 42 очка, 1 минута 5 секунд."
QString loaded(int score, const engine::ClockValue& clock);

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
