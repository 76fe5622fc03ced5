#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

// Drawing pieces shared by the windows, so that all five look like one game.
namespace zelvo::tools::kit {

struct Gradient {
    QColor top;
    QColor bottom;
};

// The one palette of the game.
inline const QColor PanelTop{0xE6, 0xF8, 0xD2};
inline const QColor PanelBottom{0xCC, 0xEE, 0xB4};
inline const QColor Lilac{0xC8, 0x9C, 0xEE};
inline const QColor LilacDark{0x8A, 0x5C, 0xC0};
inline const QColor Pink{0xF0, 0x4C, 0xA0};
inline const QColor PinkDark{0xA8, 0x1E, 0x6C};
inline const QColor Violet{0x86, 0x3C, 0xC8};
inline const QColor Ink{0x2A, 0x1E, 0x3C};
inline const QColor Yellow{0xFF, 0xE8, 0x20};
inline const QColor Red{0xE8, 0x10, 0x20};

// A painter with antialiasing for every shape and letter.
void prepare(QPainter& painter);

// A picture of size, in the pixels of an ordinary screen, drawn at scale
// times as many pixels each way: painters on it keep to the ordinary
// pixels, so one drawing serves every density and stays sharp on each.
QImage blank(QSize size, const QColor& fill, int scale);

// A picture that will be placed at rect over a window: draw() paints on the
// part of the window's bare background that lies under it (given as a rect at
// the origin), so that its corners blend in without relying on transparency.
// The picture takes the background's scale.
QImage paintOver(
    const QImage& background, const QRect& rect, const std::function<void(QPainter&, const QRectF&)>& draw);

// A text a picture carries, in the language of the edition being drawn: the English
// edition's come from the game's own translations, which the tool installs while it
// draws that edition. Russian, the source language, is the text itself.
QString translated(std::string_view russian);

QFont font(qreal pixelSize, bool bold = true, bool condensed = false, bool italic = false);

// A text that does not fit the box it is drawn into: the tool stops at it, naming the
// picture and the text, instead of writing words that run over a frame, under the balls or
// off the picture.
class TextOverflow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The room a line of text takes in font: its advance, and the font's ascent and descent.
QSizeF textSize(const QFont& font, const QString& text);

// Throws TextOverflow, naming text, unless size fits into room.
void requireFit(const QString& text, const QSizeF& size, const QSizeF& room);

// Smaller letters no longer read: fitting a text stops there.
constexpr int SmallestPixels = 6;

// Shrinks the font until text fits into maxWidth; a text too wide even at SmallestPixels
// overflows.
QFont fitFont(QFont font, const QString& text, qreal maxWidth);

// The largest size of font at which every text fits its width, so that a row
// of buttons letters alike.
struct Fit {
    QString text;
    qreal maxWidth;
};
QFont fitFontAll(const QFont& font, const std::vector<Fit>& fits);

// Text centred in box, filled, with an outline and an optional drop shadow.
// Centring uses the font's ascent and descent, so words of one font share a
// baseline whatever their letters. A text larger than its box overflows.
struct TextStyle {
    QBrush fill;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
    QPointF shadowOffset{};
    QColor shadow = Qt::transparent;
};
void drawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const TextStyle& style);

// Playful lettering: each letter tilted the other way from its neighbours,
// with a dark outline and a drop shadow; letters take the colours in turn. A text
// larger than its area overflows.
void drawBouncyText(QPainter& painter, const QRectF& area, const QString& text, qreal pixelSize,
    const std::vector<QColor>& colours, qreal tiltDegrees);

// A pill with a rim and a glossy upper half.
void drawCapsule(QPainter& painter, const QRectF& rect, const Gradient& fill, const QColor& rim, qreal rimWidth,
    const QColor& outline);
// The lettering of a capsule of that height keeps this clear of its round ends.
qreal capsuleInset(qreal height);

void drawRoundedPanel(
    QPainter& painter, const QRectF& rect, qreal radius, const Gradient& fill, const QColor& rim, qreal rimWidth);

// A glossy ball lit from the upper left.
void drawShadedBall(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);

// count small balls in a row, alternating two colours.
void drawBallRow(QPainter& painter, QPointF firstCentre, int count, qreal pitch, qreal radius, const QColor& first,
    const QColor& second);

void drawDots(
    QPainter& painter, const QPointF& from, const QPointF& to, qreal spacing, qreal radius, const QColor& colour);

// The small close cross of the side windows, 14 x 15.
void drawCross(QPainter& painter, const QRectF& rect, const QColor& colour);

// A side window's face: title band (its drag strip, rows 0..bandBottom, the
// last of them the rim of the panel below), a frame in the band's colour and a
// pale green panel inside it, on which `body` draws the window's own art;
// at scale, as blank() makes it.
QImage sideWindowFace(QSize size, int scale, int bandBottom, const Gradient& band, const QString& caption,
    const std::function<void(QPainter&)>& body);

// The blue GO HOME pill of the side windows, 93 x 36.
enum class GoHomeLook { Rest, Hover, Pressed };
void drawGoHome(QPainter& painter, const QRectF& rect, GoHomeLook look);

} // namespace zelvo::tools::kit
