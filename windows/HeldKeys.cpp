#include "windows/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zelvo::windows {

HeldKeys::HeldKeys(QObject* application)
    : QObject(application)
{
    // The keys go to whichever window and widget has the keyboard: they are all heard
    // from the application.
    application->installEventFilter(this);
}

HeldKeys& HeldKeys::instance()
{
    // A child of the application, so that it ends with it, and a later application of
    // the same process (a test's) gets one of its own.
    auto* keys = qApp->findChild<HeldKeys*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keys)
        keys = new HeldKeys(qApp);
    return *keys;
}

void HeldKeys::windowOpened(const QWidget* window)
{
    if (!m_heldAtOpen.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { m_heldAtOpen.remove(window); });
    m_heldAtOpen.insert(window, m_down);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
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
        if (!repeat) {
            for (QSet<int>& held : m_heldAtOpen)
                held.remove(key);
        }
        m_down.insert(key);
        m_releasedAt.remove(key);
        const auto held = m_heldAtOpen.constFind(widget->window());
        return held != m_heldAtOpen.cend() && held->contains(key);
    }
    default:
        return false;
    }
}

} // namespace zelvo::windows
