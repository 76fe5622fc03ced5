#pragma once

// The words the help and about windows carry in their pictures, in one place: the art
// tool draws them, and the windows give them to a screen reader as text. Plain UTF-8,
// so that the art tool takes it without Qt Widgets. Each is a source text of the game's
// translations.

#include <QtGlobal>

#include <array>
#include <string_view>

namespace zelvo::windows::texts {

// The rules in a few short sentences, heard before the keys: the swap by mouse and by
// keyboard, the pay, the two endings and the hint's price.
inline constexpr std::array<std::string_view, 3> HelpRules{
    QT_TRANSLATE_NOOP("Zelvo",
        "Наберите побольше очков: меняйте местами соседние шарики, чтобы три шарика "
        "одного цвета или больше встали в ряд или в столбец. Щёлкните по шарику и "
        "соседнему (стрелки и пробел) или перетащите шарик на соседний."),
    QT_TRANSLATE_NOOP("Zelvo", "Ряд исчезает: за шарик очко и секунда, за ряд, сложившийся при падении, — вдвое."),
    QT_TRANSLATE_NOOP("Zelvo", "Игра кончается, когда выходит время или не остаётся ходов. Подсказка стоит 3 очка."),
};

inline constexpr std::array<std::string_view, 4> AboutCredits{
    QT_TRANSLATE_NOOP("Zelvo", "Весёлая игра с шариками"),
    QT_TRANSLATE_NOOP("Zelvo", "Игра и код: команда Zelvo"),
    QT_TRANSLATE_NOOP("Zelvo", "Рисунки и звуки: сделаны программой"),
    "2026",
};

} // namespace zelvo::windows::texts
