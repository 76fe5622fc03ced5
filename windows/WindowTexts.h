#pragma once

// The words the help and about windows carry in their pictures, in one place: the art
// tool draws them, and the windows give them to a screen reader as text. Plain UTF-8,
// so that the art tool takes it without Qt Widgets. Each is a source text of the game's
// translations.

#include <QtGlobal>

#include <array>
#include <string_view>

namespace zelvo::windows::texts {

// Kept short in the help: the keys need the room below.
inline constexpr std::array<std::string_view, 1> HelpRules{
    QT_TRANSLATE_NOOP("Zelvo",
        "Цель — набрать как можно больше очков. Щёлкните по шарику, затем по соседнему: "
        "они поменяются местами, если от этого в ряд или в столбец встанут три шарика одного "
        "цвета или больше. Ряд исчезает, шарики сверху падают на его место, а вы получаете "
        "очки и секунды. Игра идёт, пока есть ход и время."),
};

inline constexpr std::array<std::string_view, 4> AboutCredits{
    QT_TRANSLATE_NOOP("Zelvo", "Весёлая игра с шариками"),
    QT_TRANSLATE_NOOP("Zelvo", "Игра и код: команда Zelvo"),
    QT_TRANSLATE_NOOP("Zelvo", "Рисунки и звуки: сделаны программой"),
    "2026",
};

} // namespace zelvo::windows::texts
