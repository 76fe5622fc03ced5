#pragma once

#include "platform/PictureControl.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

namespace zelvo::windows {

// One command of a window as a screen reader and the Tab key meet it: a button or a
// switch drawn as several stacked pictures (at rest, lit up, pressed or on), shown as one
// control that stands where its shown picture is. Its press runs the very handler a
// click on it runs; a switch also tells whether it is on.
class AccessibleCommand : public QObject {
    Q_OBJECT

public:
    struct Spec {
        QString name;
        // Every picture of the command, the one at rest first: it takes the command's
        // place while all of them are hidden (the press look is the background's).
        std::vector<platform::PictureControl*> looks;
        std::function<void()> press;
        // A switch: whether it is on. None for a button.
        std::function<bool()> isOn = {};
    };

    AccessibleCommand(Spec spec, QWidget* window);

    const QString& name() const { return m_spec.name; }
    bool isSwitch() const { return bool(m_spec.isOn); }
    bool isOn() const { return m_spec.isOn && m_spec.isOn(); }
    // A command whose picture at rest is disabled takes no press.
    bool isEnabled() const { return m_spec.looks.front()->isEnabled(); }
    // In the window's pixels: the topmost shown picture, else the picture at rest.
    QRect place() const;
    QWidget* window() const { return m_window; }
    // Runs the command's handler, unless it is disabled; an error is shown as a click's is.
    void press();
    // Tells a screen reader that a switch turned, when it did since it was last told.
    void tellState();

    bool hasFocus() const { return m_focused; }
    void setFocused(bool focused) { m_focused = focused; }

private:
    Spec m_spec;
    QWidget* m_window;
    bool m_focused = false;
    bool m_toldOn = false;
};

} // namespace zelvo::windows
