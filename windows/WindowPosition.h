#pragma once

#include "storage/Options.h"

#include <QObject>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace zelvo::windows {

// Moves the window to the left and then the top its two lines hold; a line that is not
// a number stops it there with the integer error, the left perhaps already applied.
// A place wholly outside every screen (one unplugged since) would leave a borderless
// window out of reach for good: the window then stays where it was, at its design place.
void restorePosition(QWidget& window, const storage::Options& list, storage::PositionLines lines);

void storePosition(QPoint place, storage::Options& list, storage::PositionLines lines);

// The place a window was last shown at, or dragged to while shown. A window manager may
// report a window it has hidden anywhere (at the corner of the frame it took the window
// out of), so once shown, a hidden window's place is the one it had on the screen, and
// it opens there again.
class ShownPlace : public QObject {
    Q_OBJECT

public:
    explicit ShownPlace(QWidget& window);

    QPoint place() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::optional<QPoint> m_hiddenAt;
};

} // namespace zelvo::windows
