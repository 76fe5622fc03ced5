/*
 * Makes images and paints text, capsules, panels, balls and dots on them in ordinary pixels,
 * whatever the scale, because each image carries its scale as a device pixel ratio. Lettering goes
 * through one path: a font is made, perhaps shrunk to its room, measured, and checked by
 * requireFit before drawText paints it, so text too large for its box throws instead of spilling
 * over. The shape helpers save the painter's state and restore it, so calls can follow one another
 * in any order and only the layering matters.
 */
#include "PaintKit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zelvo::tools::kit {

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// The scale multiplies the stored pixels only: 124 x 36 at scale 2 holds 248 x 72, yet a painter
// on it still works in 124 x 36. The fill is needed even for a clear image, since a new QImage
// holds undefined pixels.
QImage blank(QSize size, const QColor& fill, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// Draws on a copy cut from the background, which itself stays unchanged. The callback gets a
// rectangle starting at (0, 0), not at rect's place in the window, and a painter already prepared.
QImage paintOver(const QImage& background, const QRect& rect, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    // The rect is in ordinary pixels; the background may hold more of them.
    const int scale = qRound(background.devicePixelRatio());
    // The cut is made in stored pixels: at scale 2 a rect at (10, 20) of 30 x 40 is copied from
    // (20, 40) as 60 x 80.
    QImage picture = background.copy(QRect(rect.topLeft() * scale, rect.size() * scale));
    picture.setDevicePixelRatio(background.devicePixelRatio());
    QPainter painter(&picture);
    prepare(painter);
    draw(painter, QRectF(QPointF(0, 0), rect.size()));
    return picture;
}

// The context has to match the one the texts are marked with in QT_TRANSLATE_NOOP. Where no
// translation is found, Qt hands back the Russian text itself.
QString translated(std::string_view russian)
{
    // Every such text is a literal, so its view ends where its characters do.
    return QCoreApplication::translate("Zelvo", russian.data());
}

// The size is set in whole pixels, not points; fitFont depends on this, as pixelSize() gives -1
// for a font sized in points.
QFont font(qreal pixelSize, bool bold, bool condensed, bool italic)
{
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The height is the font's ascent plus descent, the same for every text, so words in one font are
// centred alike whether or not they have descenders.
QSizeF textSize(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()};
}

// A text exactly as large as its room passes. Outline and shadow are not counted, so the caller's
// box has to leave space for them.
void requireFit(const QString& text, const QSizeF& size, const QSizeF& room)
{
    if (size.width() <= room.width() && size.height() <= room.height())
        return;
    throw TextOverflow(QStringLiteral("the text \"%1\" takes %2 x %3 pixels, more than its box of %4 x %5")
                           .arg(text)
                           .arg(size.width(), 0, 'f', 1)
                           .arg(size.height(), 0, 'f', 1)
                           .arg(room.width(), 0, 'f', 1)
                           .arg(room.height(), 0, 'f', 1)
                           .toStdString());
}

// Shrinks a pixel at a time and stops at SmallestPixels, throwing if the text is still too wide
// there. The font is the caller's copy, and one that already fits comes back at its own size.
QFont fitFont(QFont font, const QString& text, qreal maxWidth)
{
    while (font.pixelSize() > SmallestPixels && QFontMetricsF(font).horizontalAdvance(text) > maxWidth)
        font.setPixelSize(font.pixelSize() - 1);
    const QSizeF size = textSize(font, text);
    // The height is compared with itself, so only the width can fail here; drawText checks the
    // height later against the real box.
    requireFit(text, size, {maxWidth, size.height()});
    return font;
}

// Each text is fitted from the starting font and the smallest result wins: sizes 15, 12 and 14
// give 12 for all. An empty list returns the font as it came.
QFont fitFontAll(const QFont& font, const std::vector<Fit>& fits)
{
    QFont common = font;
    for (const Fit& fit : fits) {
        const QFont fitted = fitFont(font, fit.text, fit.maxWidth);
        if (fitted.pixelSize() < common.pixelSize())
            common = fitted;
    }
    return common;
}

void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const TextStyle& style)
{
    requireFit(text, textSize(font, text), box.size());
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // Puts the middle of ascent plus descent on the box's centre. With ascent 14 and descent 4 in
    // a box 30 high, the baseline is at 15 + 5 = 20 and the text spans 6 to 24, 6 pixels from
    // either edge.
    const QPointF baseline(box.center().x() - width / 2, box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(baseline, font, text);

    painter.save();
    if (style.shadow.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.shadow);
        painter.drawPath(path.translated(style.shadowOffset));
    }
    if (style.outlineWidth > 0) {
        // The outline is stroked under the fill, so it only grows outwards.
        painter.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.fill);
    painter.drawPath(path);
    painter.restore();
}

// Colours must not be empty, as the letter's index is taken modulo its size; with five colours the
// sixth letter gets the first again. Letters are cut by UTF-16 unit, so each character has to be a
// single one.
void drawBouncyText(QPainter& painter, const QRectF& area, const QString& text, qreal pixelSize,
    const std::vector<QColor>& colours, qreal tiltDegrees)
{
    const QFont letters = font(pixelSize);
    requireFit(text, textSize(letters, text), area.size());
    const QFontMetricsF metrics(letters);
    qreal x = area.center().x() - metrics.horizontalAdvance(text) / 2;
    for (int i = 0; i < text.size(); ++i) {
        const QString letter = text.mid(i, 1);
        const qreal advance = metrics.horizontalAdvance(letter);
        const qreal tilt = i % 2 == 0 ? -tiltDegrees : tiltDegrees;
        // The box is exactly as wide as the letter's advance, which passes drawText's check
        // because equal sizes fit. Odd letters sit 6% of the size lower, about 4 pixels at 68.
        const QRectF box(x, area.top() + (i % 2 == 0 ? 0 : pixelSize * 0.06), advance, area.height());
        painter.save();
        painter.translate(box.center());
        painter.rotate(tilt);
        const QColor base = colours[i % colours.size()];
        QLinearGradient fill(0, -pixelSize / 2, 0, pixelSize / 2);
        fill.setColorAt(0, base.lighter(150));
        fill.setColorAt(1, base);
        const QRectF local = box.translated(-box.center());
        // Two passes build a double outline. At size 68 this one lays dark ink 6.1 pixels out, and
        // the next covers the inner 3.1 with white before filling the letter.
        drawText(painter, local, letter, letters,
            {Qt::transparent, Ink, pixelSize * 0.09, {pixelSize * 0.035, pixelSize * 0.045}, QColor(0, 0, 0, 90)});
        drawText(painter, local, letter, letters, {fill, Qt::white, pixelSize * 0.045});
        painter.restore();
        x += advance;
    }
}

static QLinearGradient vertical(const QRectF& rect, const Gradient& colours)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, colours.top);
    gradient.setColorAt(1, colours.bottom);
    return gradient;
}

// Paints rim, filled body and gloss from the bottom up, taking the radius anew for each so the
// ends stay half circles. A height of 36 with a rim of 2.5 gives an outer radius of 17.5 and an
// inner one of 15.
void drawCapsule(QPainter& painter, const QRectF& rect, const Gradient& fill, const QColor& rim, qreal rimWidth,
    const QColor& outline)
{
    painter.save();
    const QRectF outer = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    qreal radius = outer.height() / 2;
    painter.setPen(QPen(outline, 1));
    painter.setBrush(rim);
    painter.drawRoundedRect(outer, radius, radius);

    const QRectF inner = outer.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    radius = inner.height() / 2;
    painter.setPen(QPen(outline.lighter(130), 0.8));
    painter.setBrush(vertical(inner, fill));
    painter.drawRoundedRect(inner, radius, radius);

    const QRectF gloss(
        inner.left() + radius * 0.6, inner.top() + 1.5, inner.width() - radius * 1.2, inner.height() * 0.42);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
    painter.restore();
}

// Shared by the drawing and the font fitting, so that both use the same room: a capsule 124 x 36
// loses 9 at each end and leaves 106 for its text.
qreal capsuleInset(qreal height)
{
    return height * 0.25;
}

void drawRoundedPanel(
    QPainter& painter, const QRectF& rect, qreal radius, const Gradient& fill, const QColor& rim, qreal rimWidth)
{
    painter.save();
    const qreal half = rimWidth / 2;
    const QRectF body = rect.adjusted(half, half, -half, -half);
    // Qt draws a pen of width 0 as a hairline, so a panel without a rim needs NoPen.
    painter.setPen(rimWidth > 0 ? QPen(rim, rimWidth) : QPen(Qt::NoPen));
    painter.setBrush(vertical(body, fill));
    painter.drawRoundedRect(body, radius, radius);
    painter.restore();
}

// All parts scale with the radius. The shadow reaches 1.15 radii below the centre, so a ball of
// radius 6 needs 6.9 pixels there.
void drawShadedBall(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);

    // A soft contact shadow below the ball.
    QRadialGradient shadow(centre + QPointF(0, radius * 0.85), radius);
    shadow.setColorAt(0, QColor(0, 0, 0, 55));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(centre.x() - radius, centre.y() + radius * 0.55, radius * 2, radius * 0.6));

    QRadialGradient body(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    body.setColorAt(0, colour.lighter(165));
    body.setColorAt(0.45, colour);
    body.setColorAt(0.9, colour.darker(150));
    body.setColorAt(1, colour.darker(190));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    // Light bounced back from below makes the ball rounder.
    QRadialGradient bounce(centre + QPointF(radius * 0.2, radius * 0.7), radius * 0.55);
    bounce.setColorAt(0, QColor(255, 255, 255, 70));
    bounce.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(bounce);
    // Past its own radius the glow's gradient stays clear, so covering the whole ball again
    // changes only the lower part.
    painter.drawEllipse(centre, radius, radius);

    const QRectF spot(centre.x() - radius * 0.62, centre.y() - radius * 0.72, radius * 0.62, radius * 0.42);
    QRadialGradient shine(spot.center(), spot.width() / 2);
    shine.setColorAt(0, QColor(255, 255, 255, 235));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawEllipse(spot);
    painter.restore();
}

void drawBallRow(QPainter& painter, QPointF firstCentre, int count, qreal pitch, qreal radius, const QColor& first,
    const QColor& second)
{
    for (int i = 0; i < count; ++i)
        drawShadedBall(painter, firstCentre + QPointF(i * pitch, 0), radius, i % 2 == 0 ? first : second);
}

void drawDots(
    QPainter& painter, const QPointF& from, const QPointF& to, qreal spacing, qreal radius, const QColor& colour)
{
    const QPointF step = to - from;
    const qreal length = std::hypot(step.x(), step.y());
    // Rounds down to whole gaps, which are then stretched so that a dot lands on both ends: 523
    // pixels at spacing 9 make 58 gaps of about 9.02 and 59 dots. A line shorter than the spacing
    // gets one dot, at its start.
    const int count = int(length / spacing);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i <= count; ++i)
        painter.drawEllipse(from + step * (count == 0 ? 0.0 : qreal(i) / count), radius, radius);
    painter.restore();
}

void drawCross(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    painter.save();
    const QRectF box = rect.adjusted(3, 3.5, -3, -3.5);
    // A pale halo keeps a dark cross readable on a dark band.
    for (const auto& [pen, width] : {std::pair{QColor(255, 255, 255, 150), 4.2}, std::pair{colour, 2.4}}) {
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    painter.restore();
}

// The body callback runs last, over the finished panel, and paints in the coordinates of the whole
// window, so it must keep clear of band and rim itself. bandBottom has to be above 4 for the
// caption's font to have a positive size.
QImage sideWindowFace(QSize size, int scale, int bandBottom, const Gradient& band, const QString& caption,
    const std::function<void(QPainter&)>& body)
{
    QImage image = blank(size, band.bottom, scale);
    QPainter painter(&image);
    prepare(painter);
    const QRectF whole(QPointF(0, 0), size);
    painter.fillRect(whole, vertical(whole, {band.bottom, band.bottom.darker(115)}));

    const QRectF strip(0, 0, size.width(), bandBottom + 1);
    painter.fillRect(strip, vertical(strip, band));
    painter.fillRect(QRectF(0, strip.height() * 0.5, size.width(), 1), QColor(255, 255, 255, 60));
    // Centred over the rows above the rim, so that the descenders stay clear of it.
    drawText(painter, QRectF(0, 0, size.width(), bandBottom), caption, font(std::min(13, bandBottom - 4)),
        {Qt::white, band.bottom.darker(160), 1.2});

    // The panel's dark rim is the band's lower edge and lies on its last row:
    // a band that looked deeper than the strip would have rows that drag nothing.
    const QRectF panel = whole.adjusted(5, bandBottom, -5, -5);
    drawRoundedPanel(painter, panel, 9, {PanelTop, PanelBottom}, band.bottom.darker(140), 1.5);
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), 7, 7);
    painter.restore();
    body(painter);
    painter.end();
    return image;
}

// Pressed, the capsule darkens and its lettering moves a pixel right and down without the shadow
// set for the other looks, so it seems to sink. Hover changes only the lettering's colour.
void drawGoHome(QPainter& painter, const QRectF& rect, GoHomeLook look)
{
    const bool pressed = look == GoHomeLook::Pressed;
    const Gradient blue = pressed ? Gradient{QColor(0x1A, 0x4E, 0xB0), QColor(0x2C, 0x72, 0xD8)}
                                  : Gradient{QColor(0x5C, 0xAE, 0xFF), QColor(0x1C, 0x5C, 0xD0)};
    drawCapsule(painter, rect, blue, QColor(0xFF, 0xDC, 0x30), 2.5, QColor(0x8A, 0x6A, 0x00));

    TextStyle style;
    style.fill = look == GoHomeLook::Hover ? QColor(0xC8, 0xFF, 0xB0) : QColor(0xFF, 0x8C, 0xCC);
    style.outline = QColor(0x10, 0x2E, 0x80);
    style.outlineWidth = 0.8;
    if (!pressed) {
        style.shadowOffset = {1.5, 1.5};
        style.shadow = QColor(0x08, 0x18, 0x50, 200);
    }
    const qreal inset = capsuleInset(rect.height());
    const QRectF box = rect.translated(pressed ? QPointF(1, 1) : QPointF(0, 0)).adjusted(inset, 0, -inset, 0);
    // The size is fixed at 15 and not fitted, so a translation too wide for the box makes drawText
    // throw.
    drawText(painter, box, QCoreApplication::translate("Zelvo", "ДОМОЙ"), font(15), style);
}

} // namespace zelvo::tools::kit
