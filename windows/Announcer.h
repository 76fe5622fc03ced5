#pragma once

#include <QWidget>

#include <array>

namespace zelvo::windows {

// Says a text through a screen reader: a notification that nothing draws and the pointer
// goes through, shown anew with every text, which the screen reader reads as it appears.
// It stands in a status bar of its own, which tells the screen reader that it is a
// window's running commentary: Orca then reads the words alone, without "notification"
// before them. While the window is hidden nothing is said.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Said after whatever is being read.
    void say(const QString& text);
    // Said at once, over whatever is being read: the screen reader is told that the words
    // took the focus among the window's parts, which stops it; the next move of the
    // keyboard's cursor takes the focus back to the board. Two notices take turns, so that
    // an alert over the last one still moves the focus, and words that hold it never change.
    void alert(const QString& text);
    // The focus has gone back to the board.
    void releaseFocus();
    // Said once the window is active, at once if it is: what a window says as it opens or
    // comes back is heard after the screen reader has told of the window and its focus.
    void sayOnceActive(const QString& text);
    // Nothing said stays in the window, and nothing waits to be said: a word told of what
    // the next steps wiped out would mislead whoever reads the window later.
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(QWidget* notice, const QString& text);

    QWidget* m_notice;
    std::array<QWidget*, 2> m_alerts;
    // The alert that took the focus last, while it shows.
    QWidget* m_focused = nullptr;
    QString m_waiting;
};

} // namespace zelvo::windows
