#include "Balls.h"
#include "Critters.h"
#include "LayoutPoints.h"
#include "MainButtons.h"
#include "PaintKit.h"
#include "PictureSet.h"
#include "WindowArt.h"
#include "engine/BoardGeometry.h"
#include "windows/layout/MainWindowLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegion>

#include <array>
#include <string>

namespace zelvo::tools {

using buttons::Look;
using buttons::WordLook;

namespace {

namespace layout = windows::layout;

const QString Dir = QStringLiteral("pictures/zelvo/");
constexpr QSize WindowSize(layout::MainWindowWidth, layout::MainWindowHeight);

// The place the window gives the control `name` + `suffix`.
QPoint placeIn(const char* name, const char* suffix)
{
    return placeOf(layout::MainWindow, std::string(name) + suffix);
}

// The board's squares lie where the game puts its balls.
namespace geometry = engine::geometry;
constexpr QPoint BoardCorner(geometry::BoardLeft, geometry::BoardTop);
constexpr int Pitch = geometry::Pitch;
const QColor Square(0xFF, 0xE6, 0xF0);

// A button of the menu column or of the title: picture 01 at rest, 03 lit.
struct MenuButton {
    const char* name;
    const char* text;
    QSize size;
    QRect rect() const { return QRect(placeIn(name, "01"), size); }
};
const std::array<MenuButton, 4> Menu{{
    {"imNewGame", QT_TRANSLATE_NOOP("Zelvo", "НОВАЯ ИГРА"), QSize(124, 36)},
    {"imRecords", QT_TRANSLATE_NOOP("Zelvo", "РЕКОРДЫ"), QSize(86, 36)},
    {"imHelpMe", QT_TRANSLATE_NOOP("Zelvo", "ПОМОЩЬ!"), QSize(102, 36)},
    {"imRules", QT_TRANSLATE_NOOP("Zelvo", "ОБ ИГРЕ"), QSize(71, 36)},
}};

struct TitleButton {
    const char* name;
    bool cross;
    QRect rect(const char* suffix) const { return QRect(placeIn(name, suffix), QSize(32, 26)); }
};
const std::array<TitleButton, 2> Title{{
    {"imMinimize", false},
    {"imExit", true},
}};

// A switch of the bottom bar: pictures 2 and 3 of rest's size; 1, the hover
// picture, of hover's.
struct BarWord {
    const char* name;
    const char* word;
    QSize rest;
    QSize hover;
    QRect rect(const char* suffix, WordLook look) const
    {
        return QRect(placeIn(name, suffix), look == WordLook::Hover ? hover : rest);
    }
};
const std::array<BarWord, 4> Bar{{
    {"imMPause", QT_TRANSLATE_NOOP("Zelvo", "пауза"), QSize(68, 21), QSize(74, 22)},
    {"imMSound", QT_TRANSLATE_NOOP("Zelvo", "звук"), QSize(67, 21), QSize(67, 21)},
    {"imMLoad", QT_TRANSLATE_NOOP("Zelvo", "открыть"), QSize(67, 21), QSize(67, 21)},
    {"imMSave", QT_TRANSLATE_NOOP("Zelvo", "записать"), QSize(69, 21), QSize(69, 21)},
}};
// The pause pictures start lower than the others (rows 530 and 529 against
// 526) and the hover one is a row taller, so each word is centred between
// these rows of the window rather than in its own picture: that way the four
// share one baseline.
constexpr int WordTop = 526;
constexpr int WordHeight = 21;

// The box the word is centred in, in the coordinates of a bar picture placed
// at `picture`.
QRectF wordLetters(const QRect& picture)
{
    return QRectF(0, WordTop - picture.top(), picture.width(), WordHeight);
}

// The words left of the score, clock and best-result labels, each ending a
// few pixels before its label on the label's baseline, which lies
// `baselineBelowTop` under the label's top.
struct HeaderWord {
    const char* text;
    const char* label;
    int baselineBelowTop;
};
const std::array<HeaderWord, 3> Header{{
    {QT_TRANSLATE_NOOP("Zelvo", "Очки:"), "Label2", 18},
    {QT_TRANSLATE_NOOP("Zelvo", "Время:"), "lblTime_H", 18},
    {QT_TRANSLATE_NOOP("Zelvo", "Рекорд:"), "Label1", 14},
}};
constexpr int HeaderWordGap = 6;
// Nor do they start further left than the dotted rows, clear of the window's round corner.
constexpr int HeaderWordLeft = 30;

void drawHeaderWord(QPainter& painter, const HeaderWord& word)
{
    const QFont font = kit::font(17);
    const QFontMetricsF metrics(font);
    const QString text = kit::translated(word.text);
    const qreal width = metrics.horizontalAdvance(text);
    const QPoint label = placeIn(word.label, "");
    const qreal right = label.x() - HeaderWordGap;
    const qreal baseline = label.y() + word.baselineBelowTop;
    const QRectF box(right - width - 2, baseline - (metrics.ascent() - metrics.descent()) / 2 - 15, width + 4, 30);
    kit::requireFit(text, kit::textSize(font, text), QSizeF(right - HeaderWordLeft, box.height()));
    kit::drawText(painter, box, text, font, {kit::Violet, Qt::white, 1.5});
}

// The window is cut to its picture's opaque part, a pixel wholly in or out; a rim pixel
// only half covered would show the window's own grey through it as a light fringe. So
// each pixel of the rim is made wholly the rim's colour or wholly clear.
void makeRimWhole(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = qUnpremultiply(line[x]);
            line[x] = qAlpha(pixel) >= 128 ? qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255) : 0;
        }
    }
}

QImage drawBareBackground(int scale)
{
    // Outside its rounded rim the window shows the desktop.
    QImage image = kit::blank(WindowSize, Qt::transparent, scale);
    QPainter painter(&image);
    kit::prepare(painter);

    const QRectF face(2, 2, WindowSize.width() - 4, WindowSize.height() - 4);
    kit::drawRoundedPanel(painter, face, 30, {kit::Lilac.lighter(115), kit::Lilac}, kit::LilacDark, 1.5);
    const QRectF panel = face.adjusted(6, 6, -6, -6);
    kit::drawRoundedPanel(painter, panel, 25, {kit::PanelTop, kit::PanelBottom}, kit::LilacDark, 1.2);
    kit::drawDots(painter, QPointF(30, 14), QPointF(440, 14), 9, 1.6, QColor(0xB0, 0x88, 0xE0));
    kit::drawDots(painter, QPointF(30, 119), QPointF(553, 119), 9, 1.6, QColor(0xB0, 0x88, 0xE0));
    kit::drawDots(painter, QPointF(30, 565), QPointF(553, 565), 9, 1.6, QColor(0xB0, 0x88, 0xE0));

    for (const HeaderWord& word : Header)
        drawHeaderWord(painter, word);
    // The title's room: from clear of the clock to the minimise button, the title centred in it.
    kit::drawBouncyText(painter, QRectF(239, 10, 227, 80), QStringLiteral("Zelvo"), 68,
        {balls::colour(0), balls::colour(1), balls::colour(2), balls::colour(7), balls::colour(5)}, 5);
    critters::drawSun(painter, QRectF(506, 52, 62, 62));
    for (int i = 0; i < balls::Count; ++i)
        kit::drawShadedBall(painter, QPointF(388 + i * 11, 104), 4.5, balls::colour(i));

    // The board's well and its squares.
    const QRectF well(BoardCorner.x() - 8, BoardCorner.y() - 8, 8 * Pitch + 16, 8 * Pitch + 16);
    kit::drawRoundedPanel(painter, well, 14, {QColor(0xEC, 0xDA, 0xFA), QColor(0xD8, 0xC0, 0xF2)}, kit::LilacDark, 1.5);
    painter.setPen(QPen(QColor(0xEE, 0xB4, 0xCE), 1));
    painter.setBrush(Square);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            painter.drawRoundedRect(
                QRectF(BoardCorner.x() + 1.5 + c * Pitch, BoardCorner.y() + 1.5 + r * Pitch, 44, 44), 7, 7);

    // The bottom bar stays calm: its words lie over it.
    kit::drawRoundedPanel(painter, QRectF(152, 520, 400, 38), 13, {QColor(0xF4, 0xFC, 0xEC), QColor(0xE6, 0xF6, 0xD8)},
        QColor(0xC0, 0xA0, 0xE4), 1.2);

    critters::drawDog(painter, QRectF(16, 370, 108, 136));
    critters::drawFlower(painter, QRectF(112, 446, 40, 68), QColor(0xFF, 0x90, 0xC8));
    critters::drawFlower(painter, QRectF(8, 486, 26, 44), QColor(0xFF, 0xD0, 0x40));
    for (int i = 0; i < balls::Count; ++i)
        kit::drawShadedBall(painter, QPointF(28 + i * 15.5, 540), 6, balls::colour(i));
    painter.end();
    makeRimWhole(image);
    return image;
}

QFont commonMenuFont()
{
    std::vector<kit::Fit> fits;
    fits.reserve(std::size(Menu));
    for (const MenuButton& button : Menu)
        fits.push_back(
            {kit::translated(button.text), button.size.width() - 2 * kit::capsuleInset(button.size.height())});
    return kit::fitFontAll(buttons::menuFont(), fits);
}

QFont commonWordFont()
{
    std::vector<kit::Fit> fits;
    fits.reserve(std::size(Bar));
    for (const BarWord& word : Bar)
        fits.push_back({kit::translated(word.word), word.rest.width() - 2 * buttons::WordInset});
    return kit::fitFontAll(buttons::wordFont(), fits);
}

// The press look of every button is part of the background: pressing hides
// both pictures of a button and uncovers it.
QImage drawBackground(const QImage& bare)
{
    QImage image = bare;
    QPainter painter(&image);
    kit::prepare(painter);
    for (const MenuButton& button : Menu)
        buttons::drawMenu(painter, button.rect(), kit::translated(button.text), commonMenuFont(), Look::Pressed);
    for (const TitleButton& button : Title)
        buttons::drawTitle(painter, button.rect("01"), button.cross, Look::Pressed);
    return image;
}

// The keyboard cursor lies over a whole square and keeps to the margin round
// its ball, so the ball shows through untouched. It has to read on every ball
// and on the pink square to players who cannot tell the colours apart, so it
// is built of light against dark: a pale band between two dark lines, with
// heavier brackets at the corners that catch the eye when it moves.
QImage drawCursor(int scale)
{
    constexpr int Side = Pitch;
    // The band runs along this line, 3 pixels in from every edge: the margin
    // round the ball is 6 pixels deep, the brackets fill all of it. Bent on a
    // radius of its own half width, a bracket is round outside and square
    // inside, so no corner of it bites into the ball's square.
    constexpr qreal Line = 3;
    constexpr qreal Radius = Line;
    constexpr qreal Arm = 4;
    const QColor dark = kit::Ink;
    const QColor band(0xFF, 0xFA, 0xC8);
    const QColor bracket(0xFF, 0xF0, 0x60);

    QImage image = kit::blank(QSize(Side, Side), Qt::transparent, scale);
    QPainter painter(&image);
    kit::prepare(painter);
    painter.setBrush(Qt::NoBrush);
    const int margin = 2 * int(Line);
    painter.setClipRegion(
        QRegion(0, 0, Side, Side).subtracted(QRegion(margin, margin, Side - 2 * margin, Side - 2 * margin)));

    const QRectF line(Line, Line, Side - 2 * Line, Side - 2 * Line);
    painter.setPen(QPen(dark, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(line, Radius, Radius);
    painter.setPen(QPen(band, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(line, Radius, Radius);

    // Each bracket follows the band round its corner and runs Arm along both
    // sides; drawn for the top left corner and turned for the other three.
    QPainterPath corner(QPointF(Line, Line + Radius + Arm));
    corner.lineTo(Line, Line + Radius);
    corner.arcTo(QRectF(Line, Line, 2 * Radius, 2 * Radius), 180, -90);
    corner.lineTo(Line + Radius + Arm, Line);
    for (int turn = 0; turn < 4; ++turn) {
        painter.save();
        painter.translate(Side / 2.0, Side / 2.0);
        painter.rotate(90 * turn);
        painter.translate(-Side / 2.0, -Side / 2.0);
        painter.setPen(QPen(dark, 2 * Line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(corner);
        painter.setPen(QPen(bracket, 2 * Line - 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(corner);
        painter.restore();
    }
    painter.end();
    return image;
}

QString path(const char* name, const char* suffix)
{
    return Dir + QLatin1String(name) + QLatin1String(suffix) + QStringLiteral(".png");
}

} // namespace

void drawMainWindow(PictureSet& pictures, int scale)
{
    QImage bare;
    pictures.put(Dir + QStringLiteral("FON.png"), [&] {
        bare = drawBareBackground(scale);
        return drawBackground(bare);
    });

    for (const MenuButton& button : Menu) {
        pictures.putOver(path(button.name, "01"), bare, button.rect(), [&](QPainter& p, const QRectF& r) {
            buttons::drawMenu(p, r, kit::translated(button.text), commonMenuFont(), Look::Rest);
        });
        // Lit, the capsule is a pixel larger each way.
        const QRect lit(placeIn(button.name, "03"), button.size + QSize(1, 1));
        pictures.putOver(path(button.name, "03"), bare, lit, [&](QPainter& p, const QRectF& r) {
            buttons::drawMenu(p, r, kit::translated(button.text), commonMenuFont(), Look::Lit);
        });
    }
    for (const TitleButton& button : Title)
        for (const auto& [suffix, look] : {std::pair{"01", Look::Rest}, std::pair{"03", Look::Lit}})
            pictures.putOver(path(button.name, suffix), bare, button.rect(suffix),
                [&, look = look](QPainter& p, const QRectF& r) { buttons::drawTitle(p, r, button.cross, look); });

    for (const BarWord& word : Bar)
        for (const auto& [suffix, look] :
            {std::pair{"1", WordLook::Hover}, std::pair{"2", WordLook::Rest}, std::pair{"3", WordLook::Active}}) {
            const QRect rect = word.rect(suffix, look);
            pictures.putOver(path(word.name, suffix), bare, rect, [&, look = look](QPainter& p, const QRectF& r) {
                buttons::drawWord(p, r, wordLetters(rect), kit::translated(word.word), commonWordFont(), look);
            });
        }

    pictures.putOver(Dir + QStringLiteral("imPause.png"), bare, QRect(placeIn("imPause", ""), QSize(178, 47)),
        [](QPainter& p, const QRectF& r) {
            buttons::drawSign(p, r, QCoreApplication::translate("Zelvo", "пауза", "the sign over the hidden board"));
        });
    const QRect gameOver(placeIn("imGameOver", ""), QSize(layout::GameOverWidth, layout::GameOverHeight));
    for (const auto& [name, words] : {std::pair{layout::GameOverTimeUp, QT_TRANSLATE_NOOP("Zelvo", "время вышло")},
             std::pair{layout::GameOverNoMoves, QT_TRANSLATE_NOOP("Zelvo", "ходов нет")}})
        pictures.putOver(Dir + QLatin1String(name.data(), qsizetype(name.size())) + QStringLiteral(".png"), bare,
            gameOver,
            [words = kit::translated(words)](QPainter& p, const QRectF& r) { buttons::drawSign(p, r, words); });

    // Every ball is drawn on the first cell of the board, whose square is
    // the same plain pink everywhere.
    const QRect cell(geometry::cellLeft(0), geometry::cellTop(0), geometry::CellSize, geometry::CellSize);
    for (int i = 0; i < balls::Count; ++i)
        pictures.putOver(Dir + QStringLiteral("ball%1.png").arg(i), bare, cell,
            [i](QPainter& p, const QRectF& r) { balls::draw(p, r, i); });
    pictures.put(Dir + QStringLiteral("imCursor.png"), drawCursor(scale));
}

} // namespace zelvo::tools
