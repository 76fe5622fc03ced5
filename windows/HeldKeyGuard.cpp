#include "windows/HeldKeyGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zelvo::windows {

HeldKeyGuard::HeldKeyGuard(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The keys go to whichever window and widget has the keyboard: the guard hears them
    // all from the application.
    qApp->installEventFilter(this);
}

HeldKeyGuard::~HeldKeyGuard()
{
    qApp->removeEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_window && !event->spontaneous())
            m_heldAtOpen = m_down;
        return false;
    case QEvent::KeyRelease: {
        const auto* release = static_cast<const QKeyEvent*>(event);
        m_down.remove(release->key());
        m_releasedAt.insert(release->key(), release->timestamp());
        return false;
    }
    case QEvent::KeyPress: {
        const auto* press = static_cast<const QKeyEvent*>(event);
        const int key = press->key();
        // The X server repeats a held key as a release and a press of the same moment,
        // which Qt does not always mark as a repeat.
        const auto releasedAt = m_releasedAt.constFind(key);
        const bool repeat
            = press->isAutoRepeat() || (releasedAt != m_releasedAt.cend() && *releasedAt == press->timestamp());
        if (!repeat)
            m_heldAtOpen.remove(key);
        m_down.insert(key);
        m_releasedAt.remove(key);
        return widget->window() == m_window && m_heldAtOpen.contains(key);
    }
    default:
        return false;
    }
}

} // namespace zelvo::windows
