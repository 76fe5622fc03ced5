#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

namespace zelvo::tools {

class PictureSet;

// The buttons of a side window. Every side window closes by a small cross;
// all but the new-result dialog also by a GO HOME pill, and all but the
// dialog light the cross up under the pointer.
struct SideButtons {
    QString dir; // "pictures/help/"
    QString background; // "FON" or "Image1"
    QRect goHome; // empty: no such button
    QString goHomeRest, goHomeHover;
    QRect close;
    QString closeRest, closeHover; // closeHover empty: one-picture button
    QColor closeHoverColour;
    QColor closePressedColour;
};

// The sizes of the GO HOME pill and of the close cross.
constexpr QSize GoHomeSize(93, 36);
constexpr QSize CloseSize(14, 15);

// Draws the press look of each button into the bare background that drawBare() makes,
// and puts the background and every button picture into the set.
void putSideWindow(PictureSet& pictures, const std::function<QImage()>& drawBare, const SideButtons& buttons);

} // namespace zelvo::tools
