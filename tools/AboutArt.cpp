/*
 * Paints the about window's picture: a golden band with the title, the game's name in bouncing
 * letters, a turtle, the credits and a row of balls. drawBare does all the painting inside the
 * lambda it gives kit::sideWindowFace. drawAboutWindow passes drawBare on to putSideWindow, along
 * with the picture names, two button places read from the layout table, and colours.
 */
#include "Balls.h"
#include "Critters.h"
#include "LayoutPoints.h"
#include "PaintKit.h"
#include "PictureSet.h"
#include "SideWindowArt.h"
#include "WindowArt.h"
#include "windows/WindowTexts.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>

#include <array>

namespace zelvo::tools {

namespace {

namespace layout = windows::layout;

// One column and row more than the window: they are never seen.
constexpr QSize WindowSize(layout::AboutWindowWidth + 1, layout::AboutWindowHeight + 1);

QImage drawBare(int scale)
{
    const QColor bandTop(0xFF, 0xD8, 0x5C), bandBottom(0xC8, 0x84, 0x08);
    return kit::sideWindowFace(WindowSize, scale, layout::AboutWindowBandBottom, {bandTop, bandBottom},
        QCoreApplication::translate("Zelvo", "Об игре"), [&](QPainter& painter) {
            kit::drawBouncyText(painter, QRectF(14, 24, 170, 60), QStringLiteral("Zelvo"), 50,
                {balls::colour(0), balls::colour(1), balls::colour(2), balls::colour(7), balls::colour(5)}, 5);
            critters::drawTurtle(painter, QRectF(184, 44, 72, 36), true);

            const QFont credits = kit::font(12, false, true, true);
            const auto& lines = windows::texts::AboutCredits;
            // Rows start 26 pixels apart and are 20 high, so 6 pixels stay free between them: the
            // third credit, i = 2, has its box from y 152 to 172.
            for (int i = 0; i < int(lines.size()); ++i) {
                const QString line = kit::translated(lines[i]);
                kit::drawText(
                    painter, QRectF(10, 100 + 26 * i, WindowSize.width() - 20, 20), line, credits, {kit::Ink});
            }
            kit::drawBallRow(painter, QPointF(33, 218), 14, 16, 5.5, balls::colour(3), balls::colour(2));
        });
}

} // namespace

void drawAboutWindow(PictureSet& pictures, int scale)
{
    // scale is captured by value, so the lambda keeps its own copy.
    putSideWindow(pictures, [scale] { return drawBare(scale); },
        {QStringLiteral("pictures/about/"), QStringLiteral("Image1"),
            QRect(placeOf(layout::AboutWindow, "Image7"), GoHomeSize), QStringLiteral("Image7"),
            QStringLiteral("Image8"), QRect(placeOf(layout::AboutWindow, "Image2"), CloseSize),
            QStringLiteral("Image2"), QStringLiteral("Image3"), kit::Red, QColor(0xFF, 0xF4, 0xA0)});
}

} // namespace zelvo::tools
