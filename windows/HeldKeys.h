#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QWidget;

namespace zelvo::windows {

// The keys held down in the program, heard once for all its windows. A key that was
// already down when a window opened does not act in it: its press went to the window
// that had the keyboard before, and what this window hears of it are its repeats. It
// acts again once it has been let go and pressed anew. A key pressed after the window
// opened acts, and repeats, as usual.
class HeldKeys : public QObject {
    Q_OBJECT

public:
    // The program's one tracker, made on first use; a window asks for it when it is made,
    // so that the keys pressed before it opens are known.
    static HeldKeys& instance();

    // The keys down now do not act in `window` until pressed anew; told as it opens.
    void windowOpened(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HeldKeys(QObject* application);

    // Pressed and not let go since, in any window of the program.
    QSet<int> m_down;
    // When each key that is up was let go.
    QHash<int, quint64> m_releasedAt;
    // Each opened window's keys that were down when it opened and not pressed anew since.
    QHash<const QWidget*, QSet<int>> m_heldAtOpen;
};

} // namespace zelvo::windows
