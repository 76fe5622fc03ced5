/*
 * Turns one bare window face into its set of pictures. The background gets the pressed looks of
 * the buttons; the other looks are painted over the untouched face, so no pressed look shows
 * through them. Hiding a button's picture thus uncovers its pressed look.
 */
#include "side_window.h"

#include "paint_kit.h"
#include "picture_set.h"

void putSideWindow(PictureSet& pictures, const QImage& bare, const SideButtons& buttons)
{
    // dir and name are joined as they stand, so dir must end in a slash.
    auto put = [&](const QString& name, const QImage& image) {
        pictures.put(buttons.dir + name + QStringLiteral(".png"), image);
    };
    // An empty rectangle means no go-home button, and its two names are then ignored.
    const bool hasGoHome = !buttons.goHome.isEmpty();

    QImage background = bare;
    {
        QPainter painter(&background);
        Kit::prepare(painter);
        if (hasGoHome)
            Kit::drawGoHome(painter, buttons.goHome, Kit::GoHomeLook::Pressed);
        Kit::drawCross(painter, buttons.close, buttons.closePressedColour);
    }
    put(buttons.background, background);

    if (hasGoHome) {
        for (const auto& [name, look] : {std::pair{buttons.goHomeRest, Kit::GoHomeLook::Rest},
                 std::pair{buttons.goHomeHover, Kit::GoHomeLook::Hover}})
            put(name, Kit::paintOver(bare, buttons.goHome, [look](QPainter& p, const QRectF& r) {
                Kit::drawGoHome(p, r, look);
            }));
    }
    auto cross = [&](const QColor& colour) {
        return Kit::paintOver(
            bare, buttons.close, [colour](QPainter& p, const QRectF& r) { Kit::drawCross(p, r, colour); });
    };
    put(buttons.closeRest, cross(Qt::black));
    if (!buttons.closeHover.isEmpty())
        put(buttons.closeHover, cross(buttons.closeHoverColour));
}
