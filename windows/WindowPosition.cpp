#include "windows/WindowPosition.h"

#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QRegion>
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

qint64 areaOf(const QRect& rectangle)
{
    return rectangle.isEmpty() ? 0 : qint64(rectangle.width()) * rectangle.height();
}

// The left or top of a window of `length` on the span [start, start + room), the least
// way from `place`; one longer than the span starts at its start, or ends at its end.
int withinSpan(int place, int length, int start, int room, bool endFirst)
{
    if (length > room)
        return endFirst ? start + room - length : start;
    return std::clamp(place, start, start + room - length);
}

} // namespace

void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines)
{
    const QPoint design = window.pos();
    window.move(boundedPlace(list.number(lines.left)), window.y());
    window.move(window.x(), boundedPlace(list.number(lines.top)));
    // The screens that Wayland tells of say nothing of the places of another desktop.
    if (platform::onWayland())
        return;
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

QPoint placeOnScreens(QPoint place, QSize size, int rows, const QList<QRect>& areas)
{
    const QRect kept(place, QSize(size.width(), rows));
    QRegion screens;
    for (const QRect& area : areas)
        screens += area;
    if (areas.isEmpty() || QRegion(kept).subtracted(screens).isEmpty())
        return place;
    const QRect window(place, size);
    const QRect* nearest = &areas.front();
    for (const QRect& area : areas) {
        if (areaOf(area.intersected(window)) > areaOf(nearest->intersected(window)))
            nearest = &area;
    }
    return {withinSpan(place.x(), size.width(), nearest->left(), nearest->width(), true),
        withinSpan(place.y(), rows, nearest->top(), nearest->height(), false)};
}

void keepOnScreens(QWidget& window, int rows)
{
    if (platform::onWayland())
        return;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    window.move(placeOnScreens(window.pos(), window.size(), rows, areas));
}

} // namespace zelvo::windows
