/*
 * Replaces Qt's own list of a window's children with the parts the window names. exposeWindow
 * installs the maker of AccessibleWindow, whose child methods ask m_parts afresh at each call, so
 * the parts may change in between. WindowPartAccessible leads back from a part: it turns a place
 * in the window into one on the screen and gives the window as parent.
 */
#include "windows/AccessibleWindow.h"

#include "platform/AccessibleMaker.h"

#include <QWidget>

namespace zelvo::windows {

AccessibleWindow::AccessibleWindow(QWidget* window, QAccessible::Role role, Parts parts)
    : QAccessibleWidget(window, role)
    , m_parts(std::move(parts))
{
}

QList<QAccessibleInterface*> AccessibleWindow::children() const
{
    QList<QAccessibleInterface*> found;
    for (QObject* part : m_parts()) {
        // A part without an interface is left out, so indices count the interfaces found, not the
        // entries of m_parts.
        if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(part))
            found.append(child);
    }
    return found;
}

int AccessibleWindow::childCount() const
{
    return int(children().size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const
{
    // value gives null for an index out of range.
    return children().value(index);
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const
{
    return int(children().indexOf(child));
}

QAccessibleInterface* AccessibleWindow::childAt(int x, int y) const
{
    // The topmost part under the point: later parts lie over earlier ones.
    const QList<QAccessibleInterface*> found = children();
    for (auto part = found.crbegin(); part != found.crend(); ++part) {
        if ((*part)->rect().contains(x, y))
            return *part;
    }
    return nullptr;
}

WindowPartAccessible::WindowPartAccessible(QObject* part, QWidget* window)
    : QAccessibleObject(part)
    , m_window(window)
{
}

QRect WindowPartAccessible::rect() const
{
    const QRect inWindow = place();
    // With the window's corner at (100, 50) on the screen, a place at (10, 20) lies at (110, 70);
    // the size is kept.
    return QRect(m_window->mapToGlobal(inWindow.topLeft()), inWindow.size());
}

QAccessible::State WindowPartAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_window->isVisible();
    return state;
}

QAccessibleInterface* WindowPartAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_window);
}

void exposeWindow(QWidget* window, QAccessible::Role role, const QString& name, AccessibleWindow::Parts parts)
{
    // The maker goes in first, as setting the name can already make Qt ask for the window's
    // interface.
    platform::setAccessibleMaker(window,
        [window, role, parts = std::move(parts)](QObject*) { return new AccessibleWindow(window, role, parts); });
    window->setAccessibleName(name);
}

} // namespace zelvo::windows
