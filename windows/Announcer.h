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
    // Said once the window is active, at once if it is: what a window says as it opens or
    // comes back is heard after the screen reader has told of the window and its focus.
    void sayOnceActive(const QString& text);
    // Nothing said stays shown, and nothing waits to be said.
    void silence();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_waiting;
};

} // namespace zelvo::windows
