/*
 * Paints the window that congratulates the player on a record and asks for a name. drawBare puts
 * the heading, corner balls, prompt and a frame for the name field on the side window face; it
 * takes the field's place from the layout table, so picture and field agree. drawDialogWindow
 * hands drawBare to putSideWindow with the places and names of the pictures.
 */
#include "Balls.h"
#include "LayoutPoints.h"
#include "PaintKit.h"
#include "PictureSet.h"
#include "SideWindowArt.h"
#include "WindowArt.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>

namespace zelvo::tools {

namespace {

namespace layout = windows::layout;

constexpr QSize WindowSize(layout::DialogWidth, layout::DialogHeight);
// The name field lies over the background here.
const QRectF NameField = rectOf(layout::NameField);
// The prompt ends a little before the field and starts no further left than this, clear of
// the panel's rim.
constexpr qreal PromptGap = 8;
constexpr qreal PromptLeft = 10;

QImage drawBare(int scale)
{
    const QColor bandTop(0xFF, 0xA4, 0xD4), bandBottom(0xE0, 0x48, 0x98);
    return kit::sideWindowFace(WindowSize, scale, layout::DialogBandBottom, {bandTop, bandBottom},
        QCoreApplication::translate("Zelvo", "Поздравляем!"), [&](QPainter& painter) {
            // One gradient runs over both heading lines, from y 26 to 74, so the pink deepens from
            // the first line into the second instead of starting afresh.
            QLinearGradient pink(0, 26, 0, 74);
            pink.setColorAt(0, QColor(0xFF, 0x8C, 0xCC));
            pink.setColorAt(1, kit::Pink);
            const kit::TextStyle heading{pink, Qt::white, 1.6, {1.5, 1.5}, kit::PinkDark};
            kit::drawText(painter, QRectF(0, 26, WindowSize.width(), 22),
                QCoreApplication::translate("Zelvo", "ВЫ УСТАНОВИЛИ"), kit::font(18), heading);
            kit::drawText(painter, QRectF(0, 48, WindowSize.width(), 22),
                QCoreApplication::translate("Zelvo", "НОВЫЙ РЕКОРД!"), kit::font(18), heading);
            for (int i = 0; i < 2; ++i) {
                kit::drawShadedBall(painter, QPointF(22 + i * 10, 40 + i * 14), 6, balls::colour(i * 3));
                kit::drawShadedBall(painter, QPointF(278 - i * 10, 40 + i * 14), 6, balls::colour(2 + i * 5));
            }

            const QFont prompt = kit::font(13, true, true);
            const QString text = QCoreApplication::translate("Zelvo", "Введите ваше имя:");
            const qreal right = NameField.left() - PromptGap;
            // The prompt is held at its right end, so a longer translation grows leftwards; the
            // check measures it against the room down to PromptLeft.
            kit::requireFit(text, kit::textSize(prompt, text), QSizeF(right - PromptLeft, NameField.height()));
            const qreal width = QFontMetricsF(prompt).horizontalAdvance(text);
            kit::drawText(
                painter, QRectF(right - width, NameField.top(), width, NameField.height()), text, prompt, {Qt::black});
            painter.setPen(QPen(kit::LilacDark, 1));
            painter.setBrush(Qt::NoBrush);
            // The line runs 2.5 pixels outside the field and is 1 wide, which leaves 2 clear
            // pixels between frame and field.
            painter.drawRoundedRect(NameField.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);

            kit::drawBallRow(painter, QPointF(24, 142), 4, 16, 5.5, balls::colour(3), balls::colour(2));
            kit::drawBallRow(painter, QPointF(228, 142), 4, 16, 5.5, balls::colour(2), balls::colour(3));
        });
}

} // namespace

void drawDialogWindow(PictureSet& pictures, int scale)
{
    // The entries go by position, so the empty ones must stay: they stand where the about window
    // gives its go-home button's place and two names, and its close button's second name and first
    // colour.
    putSideWindow(pictures, [scale] { return drawBare(scale); },
        {QStringLiteral("pictures/dialog/"), QStringLiteral("Image1"), QRect(), {}, {},
            QRect(placeOf(layout::Dialog, "Image2"), CloseSize), QStringLiteral("Image2"), {}, {},
            QColor(0xFF, 0x8C, 0x10)});
}

} // namespace zelvo::tools
