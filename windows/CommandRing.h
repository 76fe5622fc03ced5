#pragma once

#include "windows/AccessibleCommand.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace zelvo::windows {

// The Tab order through a window's commands. No command has the focus until Tab is first
// pressed; the focused one wears a frame drawn like the board's cursor, and a screen
// reader hears of it. The order runs through "none" between its last command and its
// first: in the main window that is the board.
class CommandRing : public QObject {
    Q_OBJECT

public:
    explicit CommandRing(QWidget* window);

    // The next command in the order.
    void add(AccessibleCommand* command) { m_commands.push_back(command); }
    bool isEmpty() const { return m_commands.empty(); }

    // Tab (forward) and Shift+Tab: the next command that can act, or none.
    void step(bool forward);
    AccessibleCommand* focused() const;
    // The focus leaves the commands: the frame goes.
    void clear();
    // The frame follows the focused command's picture, which its press may have changed.
    void follow();
    // A screen reader hears again of the focused command, as its window comes back;
    // false when none has the focus.
    bool tellFocus() const;

private:
    void focus(std::optional<std::size_t> index);

    std::vector<AccessibleCommand*> m_commands;
    std::optional<std::size_t> m_focused;
    QWidget* m_frame;
};

} // namespace zelvo::windows
