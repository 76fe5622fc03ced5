#include "windows/WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zelvo::windows {
namespace {

// Far beyond any desktop there is, yet far enough inside the integers that Qt's
// arithmetic on a window's rectangle, its size and the scale factors added and
// multiplied in, stays within them. A place beyond it is off every screen anyway.
constexpr int PlaceLimit = 1 << 20;

int boundedPlace(int place)
{
    return std::clamp(place, -PlaceLimit, PlaceLimit);
}

} // namespace

void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines)
{
    const QPoint design = window.pos();
    window.move(boundedPlace(list.number(lines.left)), window.y());
    window.move(window.x(), boundedPlace(list.number(lines.top)));
    const QRect placed(window.pos(), window.size());
    const QList<QScreen*> screens = QGuiApplication::screens();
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
