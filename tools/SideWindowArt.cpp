/*
 * Turns one bare window face into a background and a set of button pictures. The pressed looks go
 * into the background, so they show wherever no button picture lies over them, while the other
 * looks become pictures of their own.
 */
#include "SideWindowArt.h"

#include "PaintKit.h"
#include "PictureSet.h"

namespace zelvo::tools {

void putSideWindow(PictureSet& pictures, const QImage& bare, const SideButtons& buttons)
{
    auto put = [&](const QString& name, const QImage& image) {
        pictures.put(buttons.dir + name + QStringLiteral(".png"), image);
    };
    const bool hasGoHome = !buttons.goHome.isEmpty();

    // QImage copies on write, so painting here leaves bare untouched for the button pictures
    // below.
    QImage background = bare;
    {
        // The inner block ends the painter before the background is stored.
        QPainter painter(&background);
        kit::prepare(painter);
        if (hasGoHome)
            kit::drawGoHome(painter, buttons.goHome, kit::GoHomeLook::Pressed);
        kit::drawCross(painter, buttons.close, buttons.closePressedColour);
    }
    put(buttons.background, background);

    if (hasGoHome) {
        for (const auto& [name, look] : {std::pair{buttons.goHomeRest, kit::GoHomeLook::Rest},
                 std::pair{buttons.goHomeHover, kit::GoHomeLook::Hover}})
            put(name, kit::paintOver(bare, buttons.goHome, [look = look](QPainter& p, const QRectF& r) {
                kit::drawGoHome(p, r, look);
            }));
    }
    // Starts from bare, not from the background, which already has the pressed cross in it.
    auto cross = [&](const QColor& colour) {
        return kit::paintOver(
            bare, buttons.close, [colour](QPainter& p, const QRectF& r) { kit::drawCross(p, r, colour); });
    };
    put(buttons.closeRest, cross(Qt::black));
    if (!buttons.closeHover.isEmpty())
        put(buttons.closeHover, cross(buttons.closeHoverColour));
}

} // namespace zelvo::tools
