#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QList>
#include <QObject>

#include <functional>

namespace zelvo::windows {

// What a screen reader is shown of a window made of pictures: not its widgets as they
// are stacked (twins for every look, pictures covered by others, drawn colons) but the
// parts a player deals with, in reading order, as the window lists them at the moment.
class AccessibleWindow : public QAccessibleWidget {
public:
    using Parts = std::function<QList<QObject*>()>;

    AccessibleWindow(QWidget* window, QAccessible::Role role, Parts parts);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QList<QAccessibleInterface*> children() const;

    Parts m_parts;
};

// A part of a window that is no widget of its own: it lies in the window at the place it
// tells, shows while the window does, and has no parts of its own.
class WindowPartAccessible : public QAccessibleObject {
public:
    WindowPartAccessible(QObject* part, QWidget* window);

    QRect rect() const override;
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    // In the window's pixels.
    virtual QRect place() const = 0;

private:
    QWidget* m_window;
};

// The parts a picture window shows a screen reader, its role and its name; the window's
// caption stays as it is.
void exposeWindow(QWidget* window, QAccessible::Role role, const QString& name, AccessibleWindow::Parts parts);

} // namespace zelvo::windows
