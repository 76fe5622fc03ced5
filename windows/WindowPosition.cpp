#include "windows/WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zelvo::windows {

void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines)
{
    const QPoint design = window.pos();
    window.move(list.number(lines.left), window.y());
    window.move(window.x(), list.number(lines.top));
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

ShownPlace::ShownPlace(QWidget& window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
}

QPoint ShownPlace::place() const
{
    return m_window.isVisible() || !m_hiddenAt ? m_window.pos() : *m_hiddenAt;
}

bool ShownPlace::eventFilter(QObject*, QEvent* event)
{
    if (event->spontaneous())
        return false;
    // The show is announced before the window is mapped, the hide after it is unmapped
    // but before any report of the manager's can arrive.
    if (event->type() == QEvent::Show && m_hiddenAt)
        m_window.move(*m_hiddenAt);
    else if (event->type() == QEvent::Hide)
        m_hiddenAt = m_window.pos();
    return false;
}

} // namespace zelvo::windows
