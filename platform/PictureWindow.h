#pragma once

#include <QBitmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QEventLoop;

namespace zelvo::platform {

class PictureControl;

// A borderless window of fixed size whose face is made of PictureControls, stacked in
// the order they are created.
//
// A press on one of its controls holds the pointer until every button is up, and the
// releases go to that control even if the press hid it or the pointer has left the
// window. A left press on the drag background moves the window with the pointer,
// keeping the grab point (the last place the pointer moved over the background with no
// button held) under it, but only when the grab point lies within the drag strip.
//
// The window takes the shape of its background: where that picture is transparent, the
// desktop shows through.
class PictureWindow : public QWidget {
    Q_OBJECT

public:
    explicit PictureWindow(QSize size, QWidget* parent = nullptr);

    // The background lies under every other control and shapes the window by its
    // outline, null when it is opaque (platform/PictureOutline.h). The drag strip is rows
    // 0 to dragLimit of the window.
    void setDragBackground(PictureControl* background, int dragLimit, const QBitmap& outline);
    int dragLimit() const { return m_dragLimit; }
    QPoint grabPoint() const { return m_grabPoint; }

    // Shows the window modal to the whole application and runs the events, timers
    // included, until a non-zero modal result is set; then hides it and returns that
    // result. A window that is already shown raises the modal error. Closed, it gives the
    // keyboard back to the window that had it, unless another window opens at once.
    enum class Keyboard { GivenBack, PassedOn };
    int showModal(Keyboard afterwards = Keyboard::GivenBack);
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result);

    // Where the window stands, to be kept for the next run. Where the window system does
    // not tell (Wayland), the place it was given before it was first shown, the only one
    // the program knows.
    QPoint keptPlace() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PictureControl;

    void holdPress(PictureControl* control, const QMouseEvent& event);
    // A move with a button held, and the release, belong to the press wherever they
    // arrive, as under the grab.
    void routeMoveDuringPress(const QMouseEvent& event);
    void routeRelease(const QMouseEvent& event);
    void followPointer(QPoint globalPosition);

    QPointer<PictureControl> m_pressed;
    PictureControl* m_background = nullptr;
    int m_dragLimit = -1;
    QPoint m_grabPoint;
    bool m_dragging = false;
    QEventLoop* m_modalLoop = nullptr;
    int m_modalResult = 0;
    std::optional<QPoint> m_placeFirstShown;
};

} // namespace zelvo::platform
