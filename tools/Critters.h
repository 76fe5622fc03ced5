#pragma once

#include <QPainter>
#include <QRectF>

// The cartoon figures that decorate the windows. Each is drawn to fill rect.
namespace zelvo::tools::critters {

void drawDog(QPainter& painter, const QRectF& rect);
void drawSun(QPainter& painter, const QRectF& rect);
void drawFlower(QPainter& painter, const QRectF& rect, const QColor& petals);

// The help window's turtle, facing left; clicked, it dips its head.
void drawTurtle(QPainter& painter, const QRectF& rect, bool headUp);

} // namespace zelvo::tools::critters
