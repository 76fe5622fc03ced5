/*
 * Paints a dog, a sun, a flower and a turtle from plain ellipses, arcs and paths. Each draw
 * function first puts a Stage on the stack, which maps a fixed design box onto the target
 * rectangle, and then works in the units of that box until the Stage restores the painter. Parts
 * are painted from back to front, so the order of the calls decides what hides what. The small
 * helpers set the painter's pen and brush and mostly leave them changed, so a new part has to set
 * its own.
 */
#include "Critters.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zelvo::tools::critters {
namespace {

// Each figure is designed in a box of its own units and scaled to its place.
class Stage {
public:
    // Width and height are scaled apart, so a rect of other proportions stretches the figure. The
    // turtle's 90 by 45 box in a rect of 72 by 36 gets 0.8 both ways. Pen widths given in design
    // units shrink with it.
    Stage(QPainter& painter, const QRectF& rect, qreal width, qreal height)
        : m_painter(painter)
    {
        m_painter.save();
        m_painter.translate(rect.topLeft());
        m_painter.scale(rect.width() / width, rect.height() / height);
    }
    // Besides the scaling, this undoes the pens and brushes the figure leaves set. The object
    // needs a name, as a temporary would restore the painter before anything was drawn.
    ~Stage() { m_painter.restore(); }
    // A copy would call restore a second time for a single save.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

private:
    QPainter& m_painter;
};

void shape(QPainter& painter, const QColor& fill, const QColor& line, qreal width)
{
    painter.setBrush(fill);
    // A width of 0 has to become NoPen, because a QPen of width 0 still draws a hairline. The line
    // colour then has no effect.
    painter.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
}

void eye(QPainter& painter, const QPointF& centre, qreal radius, const QPointF& look)
{
    shape(painter, Qt::white, QColor(0x30, 0x20, 0x10), 0.8);
    painter.drawEllipse(centre, radius * 0.85, radius);
    shape(painter, QColor(0x1A, 0x10, 0x08), Qt::black, 0);
    // The pupil moves by look and the glint below moves with it. For radius 6 the white is 5.1 by
    // 6 and the pupil 3.3 by 3.6, so a look of one unit keeps the pupil inside the white.
    painter.drawEllipse(centre + look, radius * 0.55, radius * 0.6);
    shape(painter, Qt::white, Qt::white, 0);
    painter.drawEllipse(centre + look + QPointF(-radius * 0.2, -radius * 0.25), radius * 0.2, radius * 0.2);
}

void blush(QPainter& painter, const QPointF& centre, qreal radius)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 120, 150, 150));
    // The rim has the same red at zero alpha, so the colour thins out without turning grey on the
    // way.
    glow.setColorAt(1, QColor(255, 120, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius * 0.7);
}

void rotatedEllipse(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, qreal degrees)
{
    painter.save();
    // Moving before turning makes the ellipse spin about its own centre. The other way round, the
    // centre itself would swing about the origin. Positive degrees turn clockwise on screen.
    painter.translate(centre);
    painter.rotate(degrees);
    painter.drawEllipse(QPointF(0, 0), rx, ry);
    painter.restore();
}

} // namespace

void drawDog(QPainter& painter, const QRectF& rect)
{
    const Stage stage(painter, rect, 100, 124);
    const QColor fur(0xEE, 0xBE, 0x7E), cream(0xFF, 0xF2, 0xDC), brown(0x8E, 0x55, 0x2A), line(0x6A, 0x3C, 0x18);

    painter.setBrush(Qt::NoBrush);
    // The same path is stroked twice, 9 wide in the line colour and 6.5 wide in fur, which leaves
    // an outline of 1.25 on either side. The body, painted next, covers the root of the tail.
    painter.setPen(QPen(line, 9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tail(QPointF(76, 100));
    tail.quadTo(QPointF(98, 96), QPointF(94, 70));
    painter.drawPath(tail);
    painter.setPen(QPen(fur, 6.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);

    shape(painter, fur, line, 1.5);
    painter.drawEllipse(QPointF(50, 92), 30, 27);
    painter.drawEllipse(QPointF(27, 114), 14, 8);
    painter.drawEllipse(QPointF(73, 114), 14, 8);
    shape(painter, cream, line, 0);
    painter.drawEllipse(QPointF(50, 98), 16, 17);
    shape(painter, fur, line, 1.5);
    painter.drawRoundedRect(QRectF(36, 88, 12, 28), 6, 6);
    painter.drawRoundedRect(QRectF(52, 88, 12, 28), 6, 6);
    shape(painter, cream, line, 1.2);
    painter.drawEllipse(QPointF(42, 116), 8, 5);
    painter.drawEllipse(QPointF(58, 116), 8, 5);

    // Collar with a golden tag.
    shape(painter, QColor(0xE8, 0x30, 0x50), line, 1.2);
    painter.drawRoundedRect(QRectF(30, 64, 40, 8), 4, 4);
    shape(painter, QColor(0xFF, 0xD0, 0x30), line, 1);
    painter.drawEllipse(QPointF(50, 75), 4, 4);

    shape(painter, brown, line, 1.5);
    // The ears come before the head, which hides their inner edges. The opposite angles mirror
    // them about x = 50, with the tops leaning in and the tips hanging outwards.
    rotatedEllipse(painter, QPointF(20, 44), 10, 21, 18);
    rotatedEllipse(painter, QPointF(80, 44), 10, 21, -18);
    shape(painter, fur, line, 1.5);
    painter.drawEllipse(QPointF(50, 42), 28, 26);
    shape(painter, brown, line, 0);
    painter.drawEllipse(QPointF(62, 35), 10, 9);
    shape(painter, cream, line, 0);
    painter.drawEllipse(QPointF(50, 56), 15, 11);

    // The opposite x offsets turn both pupils towards the nose.
    eye(painter, QPointF(39, 36), 6, QPointF(1, 1));
    eye(painter, QPointF(61, 36), 6, QPointF(-1, 1));
    blush(painter, QPointF(31, 52), 6);
    blush(painter, QPointF(69, 52), 6);

    shape(painter, QColor(0xFF, 0x70, 0x8C), line, 1);
    // The path is left open, so the fill closes it but the pen draws no top edge. The mouth line
    // painted afterwards crosses there instead.
    QPainterPath tongue(QPointF(47, 60));
    tongue.cubicTo(QPointF(47, 70), QPointF(58, 70), QPointF(57, 59));
    painter.drawPath(tongue);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth(QPointF(41, 57));
    mouth.quadTo(QPointF(46, 62), QPointF(50, 55));
    mouth.quadTo(QPointF(54, 62), QPointF(59, 57));
    painter.drawPath(mouth);
    shape(painter, QColor(0x22, 0x14, 0x10), line, 0);
    painter.drawEllipse(QPointF(50, 50), 6, 4.5);
    shape(painter, QColor(255, 255, 255, 200), line, 0);
    painter.drawEllipse(QPointF(48.5, 48.6), 1.8, 1.2);
}

void drawSun(QPainter& painter, const QRectF& rect)
{
    const Stage stage(painter, rect, 100, 100);
    const QPointF centre(50, 50);
    QPainterPath rays;
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * std::numbers::pi / 6;
        const qreal spread = 0.16;
        auto at = [&](qreal angle, qreal r) { return centre + QPointF(std::cos(angle) * r, std::sin(angle) * r); };
        // The foot of each ray lies at radius 30, just under the face of radius 31 painted later,
        // so no gap shows. Even rays reach 49 and odd ones 42. With half the pen width, the long
        // tips still end within the 50 units from centre to edge.
        rays.moveTo(at(a - spread, 30));
        rays.lineTo(at(a, i % 2 == 0 ? 49 : 42));
        rays.lineTo(at(a + spread, 30));
        rays.closeSubpath();
    }
    shape(painter, QColor(0xFF, 0xB8, 0x20), QColor(0xE0, 0x80, 0x10), 1.5);
    painter.drawPath(rays);

    // The third argument moves the bright spot up and to the left. It lies about 14 from the
    // centre, well within the radius of 32.
    QRadialGradient face(centre, 32, centre - QPointF(10, 10));
    face.setColorAt(0, QColor(0xFF, 0xFA, 0xB0));
    face.setColorAt(0.7, QColor(0xFF, 0xD8, 0x30));
    face.setColorAt(1, QColor(0xFF, 0xA8, 0x10));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(0xE0, 0x80, 0x10), 1.5));
    painter.drawEllipse(centre, 31, 31);

    painter.setPen(QPen(QColor(0x8A, 0x40, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. From 20 on
    // through 140 the arc passes over the top and makes a laughing eye. The negative values of the
    // mouth run along the bottom and make a smile.
    painter.drawArc(QRectF(32, 36, 12, 10), 20 * 16, 140 * 16);
    painter.drawArc(QRectF(56, 36, 12, 10), 20 * 16, 140 * 16);
    painter.drawArc(QRectF(36, 42, 28, 20), -20 * 16, -140 * 16);
    blush(painter, QPointF(32, 56), 6);
    blush(painter, QPointF(68, 56), 6);
}

void drawFlower(QPainter& painter, const QRectF& rect, const QColor& petals)
{
    const Stage stage(painter, rect, 60, 100);
    const QColor leaf(0x4C, 0xB0, 0x3C), leafLine(0x2A, 0x70, 0x20);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(leafLine, 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem(QPointF(30, 98));
    // The stem ends at y = 34, under the flower's heart, which covers 19 to 37.
    stem.quadTo(QPointF(24, 66), QPointF(30, 34));
    painter.drawPath(stem);
    shape(painter, leaf, leafLine, 1.2);
    rotatedEllipse(painter, QPointF(16, 72), 12, 5, -30);
    rotatedEllipse(painter, QPointF(40, 62), 12, 5, 30);

    const QPointF centre(30, 28);
    shape(painter, petals, petals.darker(150), 1.2);
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * 60.0;
        const qreal rad = a * std::numbers::pi / 180;
        // The angle both places the petal and turns its long axis outwards. For i = 1 the centre
        // is about (37, 40.1) and the turn 60 degrees. A petal reaches from 3 to 25 units out, and
        // the heart of radius 9 covers the inner ends.
        rotatedEllipse(painter, centre + QPointF(std::cos(rad) * 14, std::sin(rad) * 14), 11, 7.5, a);
    }
    QRadialGradient heart(centre, 9, centre - QPointF(3, 3));
    heart.setColorAt(0, QColor(0xFF, 0xF4, 0x90));
    heart.setColorAt(1, QColor(0xF0, 0xA8, 0x10));
    painter.setBrush(heart);
    painter.setPen(QPen(QColor(0xC0, 0x78, 0x00), 1.2));
    painter.drawEllipse(centre, 9, 9);
}

void drawTurtle(QPainter& painter, const QRectF& rect, bool headUp)
{
    const Stage stage(painter, rect, 90, 45);
    const QColor skin(0x8E, 0xD6, 0x6A), skinLine(0x2E, 0x76, 0x2A), rim(0xE4, 0xE8, 0x78);

    shape(painter, skin, skinLine, 1.2);
    QPainterPath tail(QPointF(80, 33));
    tail.lineTo(QPointF(89, 37));
    tail.lineTo(QPointF(80, 38));
    tail.closeSubpath();
    painter.drawPath(tail);
    // The legs start at y = 32, so the rim, painted later from 32 to 38, hides their tops.
    for (const qreal x : {32.0, 44.0, 66.0, 76.0})
        painter.drawRoundedRect(QRectF(x - 5, 32, 10, 12), 4, 4);

    // The neck comes out from under the shell, and a dipped head hides
    // half under its rim; a raised head is drawn over the shell's front.
    auto head = [&] {
        // The pen and brush are set here anew because the head is painted at one of two moments,
        // after different parts.
        shape(painter, skin, skinLine, 1.2);
        if (headUp) {
            painter.drawEllipse(QPointF(11.5, 11), 10.5, 8.5);
            eye(painter, QPointF(8.5, 8.5), 3.4, QPointF(-0.8, 0));
            blush(painter, QPointF(14, 14), 3.2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(skinLine, 1.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawArc(QRectF(2, 10, 8, 6), -10 * 16, -120 * 16);
        } else {
            painter.drawEllipse(QPointF(14, 37), 9.5, 7);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(skinLine, 1.3, Qt::SolidLine, Qt::RoundCap));
            painter.drawArc(QRectF(9, 32, 6, 4), 200 * 16, 140 * 16);
            painter.drawArc(QRectF(6, 38, 7, 4), -10 * 16, -120 * 16);
            blush(painter, QPointF(16, 40), 3);
        }
    };
    if (headUp) {
        // Both ends of the neck are hidden later: the start under the shell and its rim, the end
        // at (13, 16) under the raised head.
        QPainterPath neck(QPointF(30, 33));
        neck.cubicTo(QPointF(19, 31), QPointF(15, 24), QPointF(13, 16));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(skinLine, 9.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(neck);
        painter.setPen(QPen(skin, 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(neck);
    } else {
        head();
    }

    const QRectF dome(22, 5, 62, 62);
    QPainterPath shell;
    // The circle's centre is at y = 36, so this is exactly where the arc begins. The arc sweeps
    // over the top to the right side, and closing it gives the flat base.
    shell.moveTo(dome.left(), 36);
    shell.arcTo(dome, 180, -180);
    shell.closeSubpath();
    QRadialGradient green(QPointF(48, 14), 38);
    green.setColorAt(0, QColor(0x6E, 0xCC, 0x58));
    green.setColorAt(1, QColor(0x1E, 0x80, 0x38));
    painter.setBrush(green);
    painter.setPen(QPen(QColor(0x14, 0x5A, 0x24), 1.4));
    painter.drawPath(shell);

    painter.save();
    // The lowest plate reaches to about y = 44, below the base at 36, and is cut off here. The
    // clip has to be gone before the rim, which sticks out 3 units beyond the shell on both sides.
    painter.setClipPath(shell);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xB8, 0xEE, 0x88), 1.5));
    QPolygonF plate;
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * std::numbers::pi / 3;
        plate << QPointF(53 + std::cos(a) * 9.5, 20 + std::sin(a) * 8.5);
    }
    painter.drawPolygon(plate);
    painter.drawPolygon(plate.translated(-19, 7));
    painter.drawPolygon(plate.translated(19, 7));
    painter.drawPolygon(plate.translated(0, 17));
    painter.restore();

    shape(painter, rim, QColor(0x80, 0x80, 0x20), 1.2);
    painter.drawRoundedRect(QRectF(19, 32, 68, 6), 3, 3);

    if (headUp)
        head();
}

} // namespace zelvo::tools::critters
