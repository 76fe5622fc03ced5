/*
 * Draws the records window's background and the marker for a new result, then hands the background
 * on to be fitted with its buttons. Window size, title band and button places come from the layout
 * constants, while the art inside is set out by hand around the middle line x = 186. Captions are
 * translated at the moment of drawing, so the translator installed at that time decides the
 * language.
 */
#include "Balls.h"
#include "Critters.h"
#include "LayoutPoints.h"
#include "PaintKit.h"
#include "PictureSet.h"
#include "SideWindowArt.h"
#include "WindowArt.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace zelvo::tools {

namespace {

namespace layout = windows::layout;

// One row more than the window: the last row is never seen.
constexpr QSize WindowSize(layout::RecordsWindowWidth, layout::RecordsWindowHeight + 1);

// Runs inside the put() of the background picture, so a caption too wide for its box is reported
// with that picture's path.
QImage drawBare(int scale)
{
    const QColor bandTop(0x7C, 0xC0, 0xFF), bandBottom(0x2C, 0x6C, 0xD8);
    return kit::sideWindowFace(WindowSize, scale, layout::RecordsWindowBandBottom, {bandTop, bandBottom},
        QCoreApplication::translate("Zelvo", "Рекорды"), [&](QPainter& painter) {
            kit::drawBouncyText(painter, QRectF(40, 44, 292, 50),
                QCoreApplication::translate("Zelvo", "Лучшие игроки:"), 30,
                {kit::Pink, balls::colour(0), kit::Violet, balls::colour(2)}, 4);
            // Three balls shrink down each side of the heading: on the left at (24, 50), (28, 66)
            // and (32, 82) with radii 6, 5 and 4, on the right mirrored from x = 348.
            for (int i = 0; i < 3; ++i) {
                kit::drawShadedBall(painter, QPointF(24 + i * 4, 50 + i * 16), 6 - i, balls::colour(i));
                kit::drawShadedBall(painter, QPointF(348 - i * 4, 50 + i * 16), 6 - i, balls::colour(5 + i));
            }

            // The rows of names and scores are labels over this card.
            const QColor dots(0xB0, 0x88, 0xE0);
            kit::drawDots(painter, QPointF(24, 112), QPointF(348, 112), 9, 1.8, dots);
            kit::drawRoundedPanel(painter, QRectF(20, 122, 332, 236), 12,
                {QColor(0xFF, 0xFE, 0xF2), QColor(0xFF, 0xF6, 0xDA)}, kit::Lilac, 1.5);
            // Eight dotted lines, from y = 154.5 to 322.5, part the card into nine strips. The
            // labels laid over it must keep to the same step of 24.
            for (int row = 1; row < 9; ++row)
                kit::drawDots(painter, QPointF(34, 130.5 + 24 * row), QPointF(338, 130.5 + 24 * row), 6, 0.7,
                    QColor(0xE8, 0xD0, 0xF0));
            kit::drawDots(painter, QPointF(24, 368), QPointF(348, 368), 9, 1.8, dots);

            critters::drawFlower(painter, QRectF(30, 378, 34, 60), QColor(0xFF, 0x90, 0xC8));
            critters::drawFlower(painter, QRectF(300, 378, 34, 60), QColor(0xFF, 0xD0, 0x40));
            kit::drawBallRow(painter, QPointF(76, 432), 3, 14, 5, balls::colour(3), balls::colour(2));
            kit::drawBallRow(painter, QPointF(268, 432), 3, 14, 5, balls::colour(2), balls::colour(3));
        });
}

// One column of a soft yellow band between two amber rims, which the window stretches
// across the row of a new result.
QImage drawNewResultMarker(int scale)
{
    const int height = layout::NewResultMarker.height;
    QImage image = kit::blank(QSize(1, height), Qt::transparent, scale);
    QPainter painter(&image);
    QLinearGradient band(0, 0, 0, height);
    band.setColorAt(0, QColor(0xFF, 0xF6, 0xB0));
    band.setColorAt(1, QColor(0xFF, 0xE0, 0x60));
    painter.fillRect(QRectF(0, 0, 1, height), band);
    const QColor rim(0xF0, 0xB0, 0x30);
    // The rims go on after the band and cover its first and last rows. They are one ordinary pixel
    // thick, so two real pixels at scale 2.
    painter.fillRect(QRectF(0, 0, 1, 1), rim);
    painter.fillRect(QRectF(0, height - 1, 1, 1), rim);
    // The painter has to let go of the image before it is returned, as locals are destroyed only
    // after that.
    painter.end();
    return image;
}

} // namespace

void drawRecordsWindow(PictureSet& pictures, int scale)
{
    pictures.put(QStringLiteral("pictures/records/imNewResult.png"), drawNewResultMarker(scale));
    // The fields are filled by position, in the order of SideButtons, so two swapped names would
    // still compile. The 01 pictures are the resting looks, imGoHome03 and imExit02 the ones under
    // the pointer; the pressed looks get no file of their own, being part of FON.
    putSideWindow(pictures, [scale] { return drawBare(scale); },
        {QStringLiteral("pictures/records/"), QStringLiteral("FON"),
            QRect(placeOf(layout::RecordsWindow, "imGoHome01"), GoHomeSize), QStringLiteral("imGoHome01"),
            QStringLiteral("imGoHome03"), QRect(placeOf(layout::RecordsWindow, "imExit01"), CloseSize),
            QStringLiteral("imExit01"), QStringLiteral("imExit02"), kit::Yellow, QColor(0xFF, 0x60, 0xB8)});
}

} // namespace zelvo::tools
