/*
 * Paints the main window's buttons, words and signs with the painter and rectangle the caller
 * gives. For the buttons and words, a look chooses the colours and adds or drops small touches
 * such as a shadow, a ring or a glow, while the shape stays the same. Menu and word fonts are made
 * apart from the drawing and passed in by the caller. drawSign instead sizes its own font to the
 * sign.
 */
#include "MainButtons.h"

#include "PaintKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace zelvo::tools::buttons {

QFont menuFont()
{
    return kit::font(13, true, true);
}

void drawMenu(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, Look look)
{
    kit::Gradient fill{QColor(0xB4, 0x84, 0xEE), QColor(0x74, 0x3A, 0xC4)};
    QColor letters(0xFF, 0xFA, 0xD8);
    if (look == Look::Lit) {
        fill = {QColor(0x6C, 0xD0, 0xFF), QColor(0x10, 0x74, 0xF0)};
        letters = Qt::white;
    } else if (look == Look::Pressed) {
        // Pressed, the gradient turns over, dark at the top and lighter below, so the key looks
        // pushed in; drawTitle does the same.
        fill = {QColor(0x14, 0x4C, 0xB0), QColor(0x2A, 0x78, 0xE0)};
        letters = QColor(0xFF, 0xEC, 0x70);
    }
    kit::drawCapsule(painter, rect, fill, QColor(0xC4, 0xE8, 0x2C), 2.5, QColor(0x4E, 0x74, 0x08));

    kit::TextStyle style{letters, QColor(0x2C, 0x10, 0x60, 200), 1.0};
    // A sunken key casts no shadow, so the style's shadow is set only for the other looks.
    if (look != Look::Pressed) {
        style.shadowOffset = {1.2, 1.2};
        style.shadow = QColor(0x20, 0x08, 0x50, 150);
    }
    // Pressed, the lettering sinks a pixel, as a real key would.
    const qreal inset = kit::capsuleInset(rect.height());
    kit::drawText(painter,
        rect.translated(look == Look::Pressed ? QPointF(0.5, 1) : QPointF()).adjusted(inset, 0, -inset, 0), text, font,
        style);
}

void drawTitle(QPainter& painter, const QRectF& rect, bool cross, Look look)
{
    painter.save();
    const QRectF ball = rect.adjusted(1.5, 1, -1.5, -1);
    const QPointF centre = ball.center();
    kit::Gradient fill{QColor(0x9C, 0xE8, 0x7C), QColor(0x2C, 0x8E, 0x2A)};
    if (look == Look::Lit)
        fill = {QColor(0xE4, 0xFF, 0x9C), QColor(0x5C, 0xC8, 0x2C)};
    else if (look == Look::Pressed)
        fill = {QColor(0x2A, 0x72, 0x22), QColor(0x58, 0xA8, 0x40)};

    // The ring goes down before the ball, whose rim then covers the ring's inner edge and leaves
    // no gap between them.
    if (look == Look::Lit) {
        painter.setPen(QPen(QColor(0xFF, 0xE8, 0x40), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ball.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    QLinearGradient body(ball.topLeft(), ball.bottomLeft());
    body.setColorAt(0, fill.top);
    body.setColorAt(1, fill.bottom);
    painter.setPen(QPen(QColor(0x1C, 0x50, 0x18), 1.2));
    painter.setBrush(body);
    painter.drawEllipse(ball.adjusted(1, 1, -1, -1));
    if (look != Look::Pressed) {
        const QRectF gloss(
            centre.x() - ball.width() * 0.28, ball.top() + 2.5, ball.width() * 0.56, ball.height() * 0.34);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawEllipse(gloss);
    }

    const QPointF mark = centre + (look == Look::Pressed ? QPointF(0.5, 1) : QPointF(0, 0.5));
    QPainterPath symbol;
    if (cross) {
        symbol.moveTo(mark + QPointF(-4.5, -4.5));
        symbol.lineTo(mark + QPointF(4.5, 4.5));
        symbol.moveTo(mark + QPointF(-4.5, 4.5));
        symbol.lineTo(mark + QPointF(4.5, -4.5));
    } else {
        symbol.moveTo(mark + QPointF(-7, 1.5));
        // The two curves meet at (0.5, 0) with their control points on one slanting line, (-0.5,
        // -1) to (1.5, 1), so the wave passes through without a corner.
        symbol.cubicTo(mark + QPointF(-3.5, -5), mark + QPointF(-0.5, -1), mark + QPointF(0.5, 0));
        symbol.cubicTo(mark + QPointF(1.5, 1), mark + QPointF(3.5, 5), mark + QPointF(7, -1.5));
    }
    // The brush of the ball or its gloss is still set, and drawPath would fill the open wave with
    // it.
    painter.setBrush(Qt::NoBrush);
    // One path is stroked twice: 4.2 wide in dark, then 2.4 wide in white, which leaves a dark
    // edge of 0.9 on either side.
    painter.setPen(QPen(QColor(0x10, 0x40, 0x10, 170), 4.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(symbol);
    painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(symbol);
    painter.restore();
}

QFont wordFont()
{
    return kit::font(14, true, true);
}

void drawWord(
    QPainter& painter, const QRectF& rect, const QRectF& letters, const QString& word, const QFont& font, WordLook look)
{
    QColor ink(0x38, 0xA4, 0xF0);
    if (look == WordLook::Active)
        ink = QColor(0xFF, 0x7A, 0x10);
    if (look == WordLook::Hover) {
        // Half a pixel in on each side, so the outline, 1 wide, stays within rect.
        const QRectF pill = rect.adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient glow(pill.topLeft(), pill.bottomLeft());
        glow.setColorAt(0, QColor(0xFF, 0xFA, 0xB0));
        glow.setColorAt(1, QColor(0xFF, 0xD8, 0x30));
        painter.save();
        painter.setPen(QPen(QColor(0xE0, 0xA0, 0x00), 1));
        painter.setBrush(glow);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter.restore();
        ink = QColor(0x14, 0x70, 0xD0);
    }
    // The word is placed by letters and not by rect, so the glow may cover a different area than
    // the text.
    kit::drawText(
        painter, letters.adjusted(WordInset, 0, -WordInset, 0), word, font, {ink, QColor(255, 255, 255, 230), 1.3});
}

void drawSign(QPainter& painter, const QRectF& rect, const QString& text)
{
    kit::drawRoundedPanel(
        painter, rect.adjusted(1, 1, -1, -1), 14, {kit::PanelTop, kit::PanelBottom}, kit::LilacDark, 2.5);
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(4.5, 4.5, -4.5, -4.5), 11, 11);
    painter.restore();

    QLinearGradient pink(rect.topLeft(), rect.bottomLeft());
    pink.setColorAt(0.2, QColor(0xFF, 0xA8, 0xD8));
    pink.setColorAt(0.8, kit::Pink);
    // The letters keep clear of the frame all round: half the sign's height at either end,
    // so that long words stand off it as short ones do, and their ink, descenders and all,
    // in the middle of the room between top and bottom.
    const QRectF room = rect.adjusted(rect.height() / 2, 7, -rect.height() / 2, -7);
    QFont font = kit::fitFont(kit::font(rect.height() * 0.72), text, room.width());
    // Fitted to the width first, the font now shrinks a pixel at a time until its ink fits the
    // height too. The loop stops at SmallestPixels even if the text is still too tall, and
    // requireFit below gets the final size.
    while (
        font.pixelSize() > kit::SmallestPixels && QFontMetricsF(font).tightBoundingRect(text).height() > room.height())
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    kit::requireFit(text, QSizeF(metrics.horizontalAdvance(text), ink.height()), room.size());
    // drawText puts the baseline (ascent - descent) / 2 below its box's middle.
    const qreal baselineBelowMiddle = (metrics.ascent() - metrics.descent()) / 2;
    // ink is measured from the baseline, with negative values above it. Say the room's middle is
    // at y 25 and the ink runs from -20 to 4: its middle is -8, so the baseline belongs at 33.
    // With ascent 24 and descent 6, drawText would put it 9 below the middle, at 34, so the box
    // moves up by 1.
    const qreal baseline = room.center().y() - ink.center().y();
    kit::drawText(painter, rect.translated(0, baseline - baselineBelowMiddle - rect.center().y()), text, font,
        {pink, kit::PinkDark, 1.1, {2, 2.5}, QColor(0x60, 0x10, 0x40, 110)});
}

} // namespace zelvo::tools::buttons
