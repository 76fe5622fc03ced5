/*
 * Paints the window that congratulates on a new record and asks for a name. drawBare paints the
 * heading, the balls, the prompt and an empty frame for the name field. drawDialogWindow hands the
 * result to putSideWindow with an empty go-home rectangle and no hover name, so just the
 * background and one cross are stored.
 */
#include "balls.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "side_window.h"
#include "windows.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace {

constexpr QSize kSize(300, 177);
constexpr int kBandBottom = 18;
// The name field lies over the background here.
const QRectF kNameField(156, 82, 121, 21);

QImage drawBare(int scale)
{
    const QColor bandTop(0xFF, 0xA4, 0xD4), bandBottom(0xE0, 0x48, 0x98);
    return Kit::sideWindowFace(
        kSize, scale, kBandBottom, {bandTop, bandBottom}, QStringLiteral("Поздравляем!"), [&](QPainter& painter) {
            // Spans both heading rows, 26 to 48 and 48 to 70, so that one style serves the two
            // lines.
            QLinearGradient pink(0, 26, 0, 74);
            pink.setColorAt(0, QColor(0xFF, 0x8C, 0xCC));
            pink.setColorAt(1, Kit::kPink);
            const Kit::TextStyle heading{pink, Qt::white, 1.6, {1.5, 1.5}, Kit::kPinkDark};
            Kit::drawText(
                painter, QRectF(0, 26, kSize.width(), 22), QStringLiteral("ВЫ УСТАНОВИЛИ"), Kit::font(18), heading);
            Kit::drawText(
                painter, QRectF(0, 48, kSize.width(), 22), QStringLiteral("НОВЫЙ РЕКОРД!"), Kit::font(18), heading);
            // Mirrored pairs: the two x values add up to the width, 22 + 278 and then 32 + 268.
            for (int i = 0; i < 2; ++i) {
                Kit::drawShadedBall(painter, QPointF(22 + i * 10, 40 + i * 14), 6, Balls::colour(i * 3));
                Kit::drawShadedBall(painter, QPointF(278 - i * 10, 40 + i * 14), 6, Balls::colour(2 + i * 5));
            }

            const QFont prompt = Kit::font(13, true, true);
            const QString text = QStringLiteral("Введите ваше имя:");
            // The measured width sets the prompt's left edge, so its end stays 8 short of the
            // field, at 148, however long the text is.
            const qreal width = QFontMetricsF(prompt).horizontalAdvance(text);
            Kit::drawText(painter, QRectF(kNameField.left() - 8 - width, kNameField.top(), width, kNameField.height()),
                text, prompt, {Qt::black});
            painter.setPen(QPen(Kit::kLilacDark, 1));
            painter.setBrush(Qt::NoBrush);
            // Half a unit off the grid, the line of width 1 fills whole pixels: its left side runs
            // from 153 to 154, 2 clear of the field at 156.
            painter.drawRoundedRect(kNameField.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);

            Kit::drawBallRow(painter, QPointF(24, 142), 4, 16, 5.5, Balls::colour(3), Balls::colour(2));
            Kit::drawBallRow(painter, QPointF(228, 142), 4, 16, 5.5, Balls::colour(2), Balls::colour(3));
        });
}

} // namespace

void drawDialogWindow(PictureSet& pictures, int scale)
{
    putSideWindow(pictures, drawBare(scale),
        {QStringLiteral("pictures/dialog/"), QStringLiteral("Image1"), QRect(), {}, {}, QRect(262, 4, 14, 15),
            QStringLiteral("Image2"), {}, {}, QColor(0xFF, 0x8C, 0x10)});
}
