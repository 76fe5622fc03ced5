/*
 * Paints the window that names the game and its makers. drawBare paints the title, the turtle, the
 * credit lines and a row of balls into a face made by Kit::sideWindowFace; putSideWindow then adds
 * the looks of the buttons and puts the pictures into the set. The painting lambda does not use
 * scale: its coordinates are in the units of kSize whatever the scale.
 */
#include "balls.h"
#include "critters.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "side_window.h"
#include "windows.h"

#include <array>

namespace {

// One column and row more than the window: they are never seen.
constexpr QSize kSize(275, 296);
constexpr int kBandBottom = 18;

const std::array<QString, 4> kCredits{
    QStringLiteral("Весёлая игра с шариками"),
    QStringLiteral("Игра и код: команда Zelvo"),
    QStringLiteral("Рисунки и звуки: сделаны программой"),
    QStringLiteral("2026"),
};

QImage drawBare(int scale)
{
    const QColor bandTop(0xFF, 0xD8, 0x5C), bandBottom(0xC8, 0x84, 0x08);
    return Kit::sideWindowFace(
        kSize, scale, kBandBottom, {bandTop, bandBottom}, QStringLiteral("Об игре"), [&](QPainter& painter) {
            Kit::drawBouncyText(painter, QRectF(14, 24, 170, 60), QStringLiteral("Zelvo"), 50,
                {Balls::colour(0), Balls::colour(1), Balls::colour(2), Balls::colour(7), Balls::colour(5)}, 5);
            Critters::drawTurtle(painter, QRectF(184, 44, 72, 36), true);

            const QFont credits = Kit::font(12, false, true, true);
            // The rows stand 26 apart: the fourth starts at 100 + 26 * 3 = 178 and ends at 198,
            // above the balls at 218. A fifth would reach 224 and run into them.
            for (int i = 0; i < int(kCredits.size()); ++i)
                Kit::drawText(
                    painter, QRectF(10, 100 + 26 * i, kSize.width() - 20, 20), kCredits[i], credits, {Kit::kInk});
            Kit::drawBallRow(painter, QPointF(33, 218), 14, 16, 5.5, Balls::colour(3), Balls::colour(2));
        });
}

} // namespace

void drawAboutWindow(PictureSet& pictures, int scale)
{
    putSideWindow(pictures, drawBare(scale),
        {QStringLiteral("pictures/about/"), QStringLiteral("Image1"), QRect(87, 237, 93, 36), QStringLiteral("Image7"),
            QStringLiteral("Image8"), QRect(237, 1, 14, 15), QStringLiteral("Image2"), QStringLiteral("Image3"),
            Kit::kRed, QColor(0xFF, 0xF4, 0xA0)});
}
