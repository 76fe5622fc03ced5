/*
 * Shows a screen reader a command as one button or check box. AccessibleCommand holds the state,
 * and CommandAccessible, created by the maker set in the constructor, reads it anew for each
 * answer. An action the reader asks for reaches press through a queued call, and press runs the
 * handler. News of a turned switch goes the other way, through tellState, which has to be called
 * after the turn.
 */
#include "windows/AccessibleCommand.h"

#include "platform/AccessibleMaker.h"
#include "platform/ErrorBox.h"

#include "windows/AccessibleWindow.h"

#include <algorithm>

namespace zelvo::windows {
namespace {

class CommandAccessible : public WindowPartAccessible, public QAccessibleActionInterface {
public:
    explicit CommandAccessible(AccessibleCommand* command)
        : WindowPartAccessible(command, command->window())
        , m_command(command)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so it must first be cast to the very base asked for: the
        // two bases lie at different addresses.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QAccessible::Role role() const override
    {
        return m_command->isSwitch() ? QAccessible::CheckBox : QAccessible::Button;
    }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? m_command->name() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = WindowPartAccessible::state();
        state.focusable = true;
        state.focused = m_command->hasFocus();
        state.disabled = !m_command->isEnabled();
        state.checkable = m_command->isSwitch();
        state.checked = m_command->isOn();
        return state;
    }
    QRect place() const override { return m_command->place(); }

    QStringList actionNames() const override
    {
        if (!m_command->isEnabled())
            return {};
        return m_command->isSwitch() ? QStringList{pressAction(), toggleAction()} : QStringList{pressAction()};
    }
    // Both names lead to press and others are ignored. press tests isEnabled when it runs, so a
    // command disabled in the meantime does nothing.
    void doAction(const QString& name) override
    {
        // After the screen reader's call has returned: a command may open a modal window,
        // whose loop would keep the call waiting until the window closes.
        if (name == pressAction() || name == toggleAction())
            QMetaObject::invokeMethod(m_command, &AccessibleCommand::press, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessibleCommand* m_command;
};

} // namespace

// m_toldOn starts from isOn, so the opening state is not reported as a change. That call reads
// m_spec, which must stay declared before m_toldOn.
AccessibleCommand::AccessibleCommand(Spec spec, QWidget* window)
    : QObject(window)
    , m_spec(std::move(spec))
    , m_window(window)
    , m_toldOn(isOn())
{
    platform::setAccessibleMaker(this, [this](QObject*) { return new CommandAccessible(this); });
}

QRect AccessibleCommand::place() const
{
    // The looks are stacked in the order they were made, the last on top.
    std::vector<platform::PictureControl*> looks = m_spec.looks;
    // A copy is sorted, since m_spec.looks must keep the picture at rest in front. A later child
    // of the window lies higher, so the greater index goes first.
    std::sort(looks.begin(), looks.end(), [this](const QWidget* a, const QWidget* b) {
        return m_window->children().indexOf(a) > m_window->children().indexOf(b);
    });
    for (const platform::PictureControl* look : looks) {
        // isHidden looks at the picture's own flag; a window that is not shown does not make it
        // true.
        if (!look->isHidden())
            return look->geometry();
    }
    return m_spec.looks.front()->geometry();
}

void AccessibleCommand::press()
{
    if (isEnabled())
        platform::guarded(m_spec.press);
}

// Compares with the last reported state, so a switch turned on and off again between two calls
// sends nothing, nor does a button, whose isOn stays false.
void AccessibleCommand::tellState()
{
    const bool on = isOn();
    if (on == m_toldOn)
        return;
    m_toldOn = on;
    QAccessible::State changed;
    // Marks which flag changed, not its new value; that comes from state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace zelvo::windows
