/*
 * Speaks by making zero-sized widgets appear: a notice gets its text as its accessible name and is
 * then shown, at most one at a time. Ordinary words use one notice; alerts alternate between two
 * others and also claim the focus, recorded in m_focused, from which the notices' reported state
 * is worked out. Text for an inactive window waits in m_waiting until the event filter sees the
 * window activated.
 */
#include "windows/Announcer.h"

#include "platform/AccessibleMaker.h"
#include "platform/ScreenReaderFocus.h"

#include <QAccessibleWidget>
#include <QEvent>

#include <functional>
#include <utility>

namespace zelvo::windows {
namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    NoticeAccessible(QWidget* notice, std::function<bool()> focused)
        : QAccessibleWidget(notice, QAccessible::Notification)
        , m_focused(std::move(focused))
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A hidden notice never claims the focus, even while m_focused still points to it, as
        // after say().
        state.focused = m_focused() && !state.invisible;
        return state;
    }

private:
    std::function<bool()> m_focused;
};

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
    , m_notice(new QWidget(this))
    , m_alerts{new QWidget(this), new QWidget(this)}
{
    platform::setAccessibleMaker(
        this, [this](QObject*) { return new QAccessibleWidget(this, QAccessible::StatusBar); });
    for (QWidget* notice : {m_notice, m_alerts[0], m_alerts[1]}) {
        platform::setAccessibleMaker(notice, [this, notice](QObject*) {
            return new NoticeAccessible(notice, [this, notice] { return notice == m_focused; });
        });
        notice->hide();
    }
    for (QWidget* part : {static_cast<QWidget*>(this), m_notice, m_alerts[0], m_alerts[1]}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setFixedSize(0, 0);
    }
    window->installEventFilter(this);
}

// Only the last words said show, so that the window holds nothing stale.
void Announcer::show(QWidget* notice, const QString& text)
{
    // The target is hidden too, so showing it is a new appearance even for repeated words.
    for (QWidget* shown : {m_notice, m_alerts[0], m_alerts[1]})
        shown->hide();
    notice->setAccessibleName(text);
    notice->show();
}

void Announcer::say(const QString& text)
{
    // Older waiting words would otherwise be said after these.
    m_waiting.clear();
    show(m_notice, text);
}

void Announcer::alert(const QString& text)
{
    // Picked before releaseFocus() clears m_focused; alerts in a row use 0, 1, 0.
    QWidget* notice = m_alerts[m_focused == m_alerts[0] ? 1 : 0];
    releaseFocus();
    show(notice, text);
    // Set before the reader is told, so the notice already reports the focus if asked.
    m_focused = notice;
    platform::tellActiveDescendant(
        QAccessible::queryAccessibleInterface(this), QAccessible::queryAccessibleInterface(notice));
}

void Announcer::releaseFocus()
{
    if (QWidget* held = std::exchange(m_focused, nullptr))
        platform::tellFocusLost(QAccessible::queryAccessibleInterface(held));
}

void Announcer::clear()
{
    m_waiting.clear();
    releaseFocus();
    for (QWidget* notice : {m_notice, m_alerts[0], m_alerts[1]}) {
        notice->hide();
        notice->setAccessibleName(QString());
    }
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
                // Checked again because the window may have lost activation, or the words been
                // said or cleared, since the call was queued. The exchange hands say() a separate
                // string: say() clears m_waiting first, which would empty a reference to it.
                if (window()->isActiveWindow() && !m_waiting.isEmpty())
                    say(std::exchange(m_waiting, QString()));
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

} // namespace zelvo::windows
