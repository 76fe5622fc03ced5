/*
 * Moves one optional index through a list of commands and keeps each command's focused flag, the
 * frame drawn over the window and the accessibility focus event in step with it. Both step() and
 * clear() change the index through focus(), which in turn calls follow(). When follow() finds the
 * focused command disabled it calls clear(), so the two can nest one level deep.
 */
#include "windows/CommandRing.h"

#include <QAccessible>
#include <QPainter>

namespace zelvo::windows {
namespace {

// The board cursor's look round a command: a dark line with a light band inside it.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    static constexpr int Margin = 5;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 4-pixel pen reaches 2 pixels either side of the line, so an inset of 3 keeps the
        // stroke inside the widget.
        const QRectF line = QRectF(rect()).adjusted(3, 3, -3, -3);
        painter.setPen(QPen(QColor(0x2A, 0x1E, 0x3C), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(line, 3, 3);
        painter.setPen(QPen(QColor(0xFF, 0xF0, 0x60), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(line, 3, 3);
    }
};

} // namespace

CommandRing::CommandRing(QWidget* window)
    : QObject(window)
    , m_frame(new FocusFrame(window))
{
}

void CommandRing::step(bool forward)
{
    const std::size_t count = m_commands.size();
    // Position `count` stands for none.
    std::size_t position = m_focused.value_or(count);
    do {
        // Adding `count` modulo count + 1 goes one back without going below zero. With 3 commands,
        // back from 0 gives 3, none, and back from there gives 6 % 4 = 2, the last. Reaching none
        // ends the loop even if no command is enabled.
        position = (position + (forward ? 1 : count)) % (count + 1);
    } while (position != count && !m_commands[position]->isEnabled());
    focus(position == count ? std::nullopt : std::optional(position));
}

AccessibleCommand* CommandRing::focused() const
{
    return m_focused ? m_commands[*m_focused] : nullptr;
}

void CommandRing::clear()
{
    focus(std::nullopt);
}

void CommandRing::follow()
{
    AccessibleCommand* command = focused();
    if (command && !command->isEnabled()) {
        clear();
        return;
    }
    m_frame->setVisible(command);
    if (!command)
        return;
    const int margin = FocusFrame::Margin;
    m_frame->setGeometry(command->place().adjusted(-margin, -margin, margin, margin));
    m_frame->raise();
}

void CommandRing::focus(std::optional<std::size_t> index)
{
    if (AccessibleCommand* left = focused())
        left->setFocused(false);
    m_focused = index;
    follow();
    // Asked afresh, since follow() may just have dropped a disabled command.
    if (AccessibleCommand* command = focused())
        command->setFocused(true);
    tellFocus();
}

bool CommandRing::tellFocus() const
{
    AccessibleCommand* command = focused();
    if (!command)
        return false;
    QAccessibleEvent event(command, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    return true;
}

} // namespace zelvo::windows
