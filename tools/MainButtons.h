#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// The main window's buttons, each in the looks the window switches between.
namespace zelvo::tools::buttons {

enum class Look { Rest, Lit, Pressed };

// Capsule of the menu column, its lettering kit::capsuleInset() clear of its ends.
QFont menuFont();
void drawMenu(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, Look look);

// Round title button marked with a tilde (minimise) or an x (exit).
void drawTitle(QPainter& painter, const QRectF& rect, bool cross, Look look);

// Word of the bottom bar: resting, active (paused, sound on, pressed) or
// under the pointer. Under the pointer a pill fills rect; the word is centred
// in letters, which may lie apart from rect so that words of pictures placed
// at different heights still share a baseline.
enum class WordLook { Rest, Active, Hover };
QFont wordFont();
constexpr qreal WordInset = 3;
void drawWord(QPainter& painter, const QRectF& rect, const QRectF& letters, const QString& word, const QFont& font,
    WordLook look);

// Large pink lettering on a green plaque, laid over the board.
void drawSign(QPainter& painter, const QRectF& rect, const QString& text);

} // namespace zelvo::tools::buttons
