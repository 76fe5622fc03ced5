#pragma once

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

namespace zelvo::platform {

// A picture on a window's face. It takes the pointer over its whole rectangle, also
// where its picture is transparent. Hidden, it is neither drawn nor hit; disabled, the
// pointer passes through it to whatever lies below. Every handler connected to its
// signals runs inside the error guard.
//
// Inside a PictureWindow the release that ends a press comes to the control that took
// the press, wherever the pointer is and even when the press hid the control.
//
// Its tooltip shows after the pointer has rested on it for the style's delay, also when
// the control appeared under a pointer that has not moved since.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    explicit PictureControl(QWidget* parent = nullptr);

    QPixmap picture() const { return m_picture; }
    // At natural size the control takes the picture's size.
    // True when the picture is a new one; giving the same one again changes nothing.
    bool setPicture(const QPixmap& picture);

    bool isStretched() const { return m_stretch; }
    // Stretched, the picture fills whatever geometry the control is given.
    void setStretch(bool stretch);

signals:
    void mouseMoved(QPoint position);
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    // A left press and release on this control, with the pointer inside it at the release.
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class PictureWindow;

    void takePress(QMouseEvent* event, bool startsClick);
    void deliverRelease(Qt::MouseButton button, QPoint position);
    void fitToPicture();
    void showRestingToolTip();

    QPixmap m_picture;
    bool m_stretch = false;
    bool m_clickPending = false;
    QBasicTimer m_toolTipWakeUp;
};

} // namespace zelvo::platform
