#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The eight balls of the board, indexed by colour: orange, pink, blue, red,
// light blue, violet, white, green.
namespace zelvo::tools::balls {

constexpr int Count = 8;

QColor colour(int index);

// One ball filling rect, with a small mark of its own so that colours that
// look alike to a colour-blind player still tell apart.
void draw(QPainter& painter, const QRectF& rect, int index);

} // namespace zelvo::tools::balls
