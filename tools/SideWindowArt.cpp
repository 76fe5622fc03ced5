/*
 * Turns one bare window face into a background with the pressed buttons painted in, and cuts the
 * other button looks from the same face while it is still bare.
 */
#include "SideWindowArt.h"

#include "PaintKit.h"
#include "PictureSet.h"

namespace zelvo::tools {

void putSideWindow(PictureSet& pictures, const std::function<QImage()>& drawBare, const SideButtons& buttons)
{
    auto path = [&](const QString& name) { return buttons.dir + name + QStringLiteral(".png"); };
    const bool hasGoHome = !buttons.goHome.isEmpty();

    // Filled while the background is being put, so that call must come before the button pictures,
    // which are cut from it.
    QImage bare;
    pictures.put(path(buttons.background), [&] {
        bare = drawBare();
        // The copy detaches when painted on, so the pressed looks never reach bare and cannot show
        // at a button's corners.
        QImage background = bare;
        QPainter painter(&background);
        kit::prepare(painter);
        if (hasGoHome)
            kit::drawGoHome(painter, buttons.goHome, kit::GoHomeLook::Pressed);
        kit::drawCross(painter, buttons.close, buttons.closePressedColour);
        painter.end();
        return background;
    });

    if (hasGoHome) {
        for (const auto& [name, look] : {std::pair{buttons.goHomeRest, kit::GoHomeLook::Rest},
                 std::pair{buttons.goHomeHover, kit::GoHomeLook::Hover}})
            pictures.putOver(path(name), bare, buttons.goHome,
                [look = look](QPainter& p, const QRectF& r) { kit::drawGoHome(p, r, look); });
    }
    auto putCross = [&](const QString& name, const QColor& colour) {
        pictures.putOver(
            path(name), bare, buttons.close, [colour](QPainter& p, const QRectF& r) { kit::drawCross(p, r, colour); });
    };
    putCross(buttons.closeRest, Qt::black);
    // Without this test an empty name would store a picture called just ".png".
    if (!buttons.closeHover.isEmpty())
        putCross(buttons.closeHover, buttons.closeHoverColour);
}

} // namespace zelvo::tools
