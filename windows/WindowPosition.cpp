#include "WindowPosition.h"

#include "AppError.h"

namespace {

int numberAt(const platform::LineList& list, int line)
{
    return zelvo::parseInteger(list.line(line).toStdString());
}

} // namespace

void restorePosition(QWidget& window, const platform::LineList& list, options::PositionLines lines)
{
    window.move(numberAt(list, lines.left), window.y());
    window.move(window.x(), numberAt(list, lines.top));
}

void storePosition(const QWidget& window, platform::LineList& list, options::PositionLines lines)
{
    list.setLine(lines.left, QString::number(window.x()));
    list.setLine(lines.top, QString::number(window.y()));
}
