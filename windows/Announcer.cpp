#include "windows/Announcer.h"

#include "platform/AccessibleMaker.h"

#include <QAccessibleWidget>
#include <QEvent>

#include <utility>

namespace zelvo::windows {

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    platform::setAccessibleMaker(
        this, [this](QObject*) { return new QAccessibleWidget(this, QAccessible::Notification); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
    window->installEventFilter(this);
}

void Announcer::say(const QString& text)
{
    m_waiting.clear();
    hide();
    setAccessibleName(text);
    show();
}

void Announcer::silence()
{
    m_waiting.clear();
    hide();
}

void Announcer::sayOnceActive(const QString& text)
{
    if (window()->isActiveWindow()) {
        say(text);
        return;
    }
    m_waiting = text;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // After the window has handled its activation, which tells where its focus is.
    if (watched == window() && event->type() == QEvent::ActivationChange && !m_waiting.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window()->isActiveWindow() && !m_waiting.isEmpty())
                    say(std::exchange(m_waiting, QString()));
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

} // namespace zelvo::windows
