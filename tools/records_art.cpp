/*
 * Paints the window of the best players: a heading between two columns of balls, an empty ruled
 * card for the names and scores, and flowers and balls below. drawBare makes that face;
 * drawRecordsWindow gives it to putSideWindow with the places, names and colours of the two
 * buttons, and the background and the looks of both buttons are stored from it.
 */
#include "balls.h"
#include "critters.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "side_window.h"
#include "windows.h"

namespace {

// One row more than the window: the last row is never seen.
constexpr QSize kSize(372, 459);
constexpr int kBandBottom = 27;

QImage drawBare(int scale)
{
    const QColor bandTop(0x7C, 0xC0, 0xFF), bandBottom(0x2C, 0x6C, 0xD8);
    return Kit::sideWindowFace(
        kSize, scale, kBandBottom, {bandTop, bandBottom}, QStringLiteral("Рекорды"), [&](QPainter& painter) {
            Kit::drawBouncyText(painter, QRectF(40, 44, 292, 50), QStringLiteral("Лучшие игроки:"), 30,
                {Kit::kPink, Balls::colour(0), Kit::kViolet, Balls::colour(2)}, 4);
            // Each step goes 4 inwards and 16 down while the radius shrinks: (24, 50) with 6, (28,
            // 66) with 5, (32, 82) with 4. The right column mirrors the left, as 24 + 348 is the
            // width, 372.
            for (int i = 0; i < 3; ++i) {
                Kit::drawShadedBall(painter, QPointF(24 + i * 4, 50 + i * 16), 6 - i, Balls::colour(i));
                Kit::drawShadedBall(painter, QPointF(348 - i * 4, 50 + i * 16), 6 - i, Balls::colour(5 + i));
            }

            // The rows of names and scores are labels over this card.
            const QColor dots(0xB0, 0x88, 0xE0);
            Kit::drawDots(painter, QPointF(24, 112), QPointF(348, 112), 9, 1.8, dots);
            Kit::drawRoundedPanel(painter, QRectF(20, 122, 332, 236), 12,
                {QColor(0xFF, 0xFE, 0xF2), QColor(0xFF, 0xF6, 0xDA)}, Kit::kLilac, 1.5);
            // Eight lines part nine rows of 24: the first lies at 154.5, the last at 322.5, and
            // the ninth row ends at 346.5, inside the card's bottom at 358. The labels must keep
            // to the same pitch.
            for (int row = 1; row < 9; ++row)
                Kit::drawDots(painter, QPointF(34, 130.5 + 24 * row), QPointF(338, 130.5 + 24 * row), 6, 0.7,
                    QColor(0xE8, 0xD0, 0xF0));
            // This line lies 10 below the card, as the upper one lies 10 above it.
            Kit::drawDots(painter, QPointF(24, 368), QPointF(348, 368), 9, 1.8, dots);

            Critters::drawFlower(painter, QRectF(30, 378, 34, 60), QColor(0xFF, 0x90, 0xC8));
            Critters::drawFlower(painter, QRectF(300, 378, 34, 60), QColor(0xFF, 0xD0, 0x40));
            Kit::drawBallRow(painter, QPointF(76, 432), 3, 14, 5, Balls::colour(3), Balls::colour(2));
            Kit::drawBallRow(painter, QPointF(268, 432), 3, 14, 5, Balls::colour(2), Balls::colour(3));
        });
}

} // namespace

void drawRecordsWindow(PictureSet& pictures, int scale)
{
    putSideWindow(pictures, drawBare(scale),
        {QStringLiteral("pictures/records/"), QStringLiteral("FON"), QRect(136, 400, 93, 36),
            QStringLiteral("imGoHome01"), QStringLiteral("imGoHome03"), QRect(339, 8, 14, 15),
            QStringLiteral("imExit01"), QStringLiteral("imExit02"), Kit::kYellow, QColor(0xFF, 0x60, 0xB8)});
}
