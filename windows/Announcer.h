#pragma once

#include <QWidget>

namespace zelvo::windows {

// Says a text through a screen reader: a notification that nothing draws and the pointer
// goes through, shown anew with every text, which the screen reader reads as it appears.
// While the window is hidden nothing is said.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void say(const QString& text);
};

} // namespace zelvo::windows
