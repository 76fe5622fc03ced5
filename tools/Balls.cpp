/*
 * Paints the balls of the board, each with a mark that goes with its colour. draw takes a radius
 * and centre from the rectangle, has the kit shade the ball, and lays the path built by mark on
 * top. The helpers regular, star and heart give outlines around a centre, so mark can size them
 * from the ball's radius. The index ties colour and mark together, so a new order in one needs the
 * same order in the other.
 */
#include "Balls.h"

#include "PaintKit.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace zelvo::tools::balls {
namespace {

QPolygonF regular(const QPointF& centre, int corners, qreal radius, qreal startDegrees)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        // Since y grows downwards, the corners run clockwise, and a start of -90 puts the first on
        // top: four corners give top, right, bottom, left.
        const qreal a = (startDegrees + i * 360.0 / corners) * std::numbers::pi / 180;
        polygon << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    return polygon;
}

QPainterPath star(const QPointF& centre, qreal outer, qreal inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal a = (-90 + i * 36.0) * std::numbers::pi / 180;
        points << centre + QPointF(std::cos(a), std::sin(a)) * (i % 2 == 0 ? outer : inner);
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath heart(const QPointF& c, qreal s)
{
    QPainterPath path(c + QPointF(0, s * 0.9));
    path.cubicTo(c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.8, -s * 1.1), c + QPointF(0, -s * 0.35));
    path.cubicTo(c + QPointF(s * 0.8, -s * 1.1), c + QPointF(s * 1.3, 0), c + QPointF(0, s * 0.9));
    return path;
}

// The mark of each colour, sized for a ball of the given radius.
QPainterPath mark(int index, const QPointF& c, qreal r)
{
    const qreal s = r * 0.36;
    QPainterPath path;
    switch (index) {
    case 0: // orange: a dot
        path.addEllipse(c, s * 0.75, s * 0.75);
        break;
    case 1: // pink: a heart
        path = heart(c, s);
        break;
    case 2: // blue: a diamond
        path.addPolygon(regular(c, 4, s * 1.1, -90));
        path.closeSubpath();
        break;
    case 3: // red: a star
        path = star(c, s * 1.15, s * 0.5);
        break;
    case 4: // light blue: a ring
        path.addEllipse(c, s * 0.95, s * 0.95);
        // A path fills by the odd-even rule unless told otherwise, so this inner circle becomes
        // the hole of the ring.
        path.addEllipse(c, s * 0.5, s * 0.5);
        break;
    case 5: // violet: a cross
        path.addRoundedRect(QRectF(c.x() - s, c.y() - s * 0.3, 2 * s, s * 0.6), 1, 1);
        path.addRoundedRect(QRectF(c.x() - s * 0.3, c.y() - s, s * 0.6, 2 * s), 1, 1);
        // Under the odd-even rule the square where the bars cross would be a hole. Winding fills
        // it, and simplified then merges the bars, so the pen draws no lines across the middle.
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        break;
    case 6: // white: a triangle
        path.addPolygon(regular(c + QPointF(0, s * 0.15), 3, s * 1.1, -90));
        path.closeSubpath();
        break;
    default: // green: a bar
        path.addRoundedRect(QRectF(c.x() - s * 1.05, c.y() - s * 0.32, 2.1 * s, s * 0.64), 1.5, 1.5);
        break;
    }
    return path;
}

} // namespace

QColor colour(int index)
{
    static const std::array<QColor, Count> colours{QColor(0xFF, 0x8C, 0x14), QColor(0xFF, 0x6C, 0xC4),
        QColor(0x24, 0x50, 0xE8), QColor(0xE4, 0x1C, 0x24), QColor(0x5A, 0xCC, 0xFF), QColor(0x94, 0x3E, 0xDC),
        QColor(0xF2, 0xF2, 0xF6), QColor(0x34, 0xB8, 0x34)};
    // at throws std::out_of_range for an index outside 0 to 7, while mark would answer it with the
    // bar.
    return colours.at(index);
}

void draw(QPainter& painter, const QRectF& rect, int index)
{
    // The size comes from the width alone: a rect 20 wide gives radius 8, and so s = 2.88 in mark.
    const qreal radius = rect.width() / 2 - 2;
    const QPointF centre = rect.center() - QPointF(0, 0.5);
    kit::drawShadedBall(painter, centre, radius, colour(index));

    // Light marks with a dark edge read on every colour; on the white ball
    // the mark is dark instead.
    const bool white = index == 6;
    painter.save();
    painter.setPen(QPen(white ? QColor(0x50, 0x58, 0x80, 200) : colour(index).darker(190), 1.1, Qt::SolidLine,
        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(white ? QColor(0x70, 0x80, 0xB0, 210) : QColor(255, 255, 255, 215));
    painter.drawPath(mark(index, centre + QPointF(0.8, 1.5), radius));
    painter.restore();
}

} // namespace zelvo::tools::balls
