#include "WindowPosition.h"

#include "AppError.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

int numberAt(const platform::LineList& list, int line)
{
    return zelvo::parseInteger(list.line(line).toStdString());
}

} // namespace

void restorePosition(QWidget& window, const platform::LineList& list, options::PositionLines lines)
{
    const QPoint design = window.pos();
    window.move(numberAt(list, lines.left), window.y());
    window.move(window.x(), numberAt(list, lines.top));
    const QRect placed(window.pos(), window.size());
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::none_of(screens.begin(), screens.end(),
            [&](const QScreen* screen) { return screen->geometry().intersects(placed); }))
        window.move(design);
}

void storePosition(const QWidget& window, platform::LineList& list, options::PositionLines lines)
{
    list.setLine(lines.left, QString::number(window.x()));
    list.setLine(lines.top, QString::number(window.y()));
}
