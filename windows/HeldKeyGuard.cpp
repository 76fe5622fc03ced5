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
    const auto* key = static_cast<const QKeyEvent*>(event);
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_window && !event->spontaneous())
            m_heldAtOpen = m_down;
        return false;
    case QEvent::KeyRelease:
        m_down.remove(key->key());
        m_releasedAt.insert(key->key(), key->timestamp());
        return false;
    case QEvent::KeyPress: {
        // The X server repeats a held key as a release and a press of the same moment,
        // which Qt does not always mark as a repeat.
        const auto releasedAt = m_releasedAt.constFind(key->key());
        const bool repeat
            = key->isAutoRepeat() || (releasedAt != m_releasedAt.cend() && *releasedAt == key->timestamp());
        if (!repeat)
            m_heldAtOpen.remove(key->key());
        m_down.insert(key->key());
        m_releasedAt.remove(key->key());
        return widget->window() == m_window && m_heldAtOpen.contains(key->key());
    }
    default:
        return false;
    }
}

} // namespace zelvo::windows
