#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QWidget;

namespace zelvo::windows {

// Keeps a key that was already held down when a window opened from acting in it: the
// key's press went to the window that had the keyboard before, and what this window
// hears of it are its repeats. They act again once the key has been let go and pressed
// anew. A key pressed after the window opened acts, and repeats, as usual.
class HeldKeyGuard : public QObject {
    Q_OBJECT

public:
    explicit HeldKeyGuard(QWidget* window);
    ~HeldKeyGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    // Pressed and not let go since, in any window of the program.
    QSet<int> m_down;
    // When each key that is up was let go.
    QHash<int, quint64> m_releasedAt;
    QSet<int> m_heldAtOpen;
};

} // namespace zelvo::windows
