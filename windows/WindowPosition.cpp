/*
 * Reads a window's place from two lines of the options list and writes it back there as decimal
 * text.
 */
#include "windows/WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zelvo::windows {

void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines)
{
    // Taken before the first move, as the place to fall back to.
    const QPoint design = window.pos();
    window.move(list.number(lines.left), window.y());
    window.move(window.x(), list.number(lines.top));
    const QRect placed(window.pos(), window.size());
    const QList<QScreen*> screens = QGuiApplication::screens();
    // One shared pixel is enough: with a single screen starting at 0, a window 300 wide keeps a
    // left of -299 but not -300.
    if (std::none_of(screens.begin(), screens.end(),
            [&](const QScreen* screen) { return screen->geometry().intersects(placed); }))
        window.move(design);
}

void storePosition(QPoint place, storage::Options& list, storage::PositionLines lines)
{
    list.setLine(lines.left, QString::number(place.x()));
    list.setLine(lines.top, QString::number(place.y()));
}

} // namespace zelvo::windows
