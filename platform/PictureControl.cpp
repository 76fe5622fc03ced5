#include "platform/PictureControl.h"

#include "platform/AccessibleMaker.h"
#include "platform/ErrorBox.h"
#include "platform/PictureWindow.h"
#include "platform/WindowSystem.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <utility>

namespace zelvo::platform {

PictureControl::PictureControl(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // To a screen reader a picture is a graphic; the windows show it their commands instead.
    setAccessibleMaker(this, [this](QObject*) { return new QAccessibleWidget(this, QAccessible::Graphic); });
}

bool PictureControl::setPicture(const QPixmap& picture)
{
    // Cells are given their ball again after every bounce and load; only a new picture repaints.
    if (picture.cacheKey() == m_picture.cacheKey())
        return false;
    m_picture = picture;
    fitToPicture();
    update();
    return true;
}

void PictureControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    fitToPicture();
    update();
}

void PictureControl::fitToPicture()
{
    if (!m_stretch && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

// Qt wakes a tooltip only on a move of the pointer over the widget. A control shown or
// uncovered under a resting pointer (a hover picture that appears over the one the
// pointer moved onto) hears only an enter, and its tooltip would wait for the next move.
// The enter wakes it here instead; any move, press or leave hands it back to Qt.
bool PictureControl::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (!toolTip().isEmpty())
            m_toolTipWakeUp.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this), this);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        m_toolTipWakeUp.stop();
        break;
    case QEvent::Timer:
        if (static_cast<QTimerEvent*>(event)->timerId() == m_toolTipWakeUp.timerId()) {
            m_toolTipWakeUp.stop();
            showRestingToolTip();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PictureControl::showRestingToolTip()
{
    if (!underMouse())
        return;
    // Like Qt's own tooltips: only in the active window or a window it belongs to.
    const QWidget* top = window();
    bool active = top->testAttribute(Qt::WA_AlwaysShowToolTips);
    for (; top && !active; top = top->parentWidget() ? top->parentWidget()->window() : nullptr)
        active = top->isActiveWindow();
    if (!active)
        return;
    const QPoint pointer = QCursor::pos();
    QHelpEvent help(QEvent::ToolTip, mapFromGlobal(pointer), pointer);
    QCoreApplication::sendEvent(this, &help);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // A picture drawn at its own density is copied pixel for pixel whatever the hint; at
    // a density between two pictures' (a 2x picture on a 1.5x screen) it is filtered
    // rather than every fourth pixel dropped.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch) {
        painter.drawPixmap(rect(), m_picture);
    } else {
        painter.drawPixmap(0, 0, m_picture);
    }
}

void PictureControl::changeEvent(QEvent* event)
{
    // Qt swallows the input of a disabled widget; the game wants it to fall through.
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(event);
}

void PictureControl::mouseMoveEvent(QMouseEvent* event)
{
    // Inside a PictureWindow the controls hear moves with no button held only: under X
    // the window's grab takes the others, and they come here only where it could not
    // hold the pointer (Wayland).
    if (event->buttons() != Qt::NoButton) {
        if (auto* pictureWindow = qobject_cast<PictureWindow*>(window())) {
            pictureWindow->routeMoveDuringPress(*event);
            return;
        }
    }
    const QPoint position = event->position().toPoint();
    guarded([&] { emit mouseMoved(position); });
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    takePress(event, true);
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other, but its release
    // completes no click: a double click on a control clicks it once.
    takePress(event, false);
}

// Inside a PictureWindow the window hands the release to the control that took the
// press: under X its grab brings it every release, and on Wayland it has taken this one
// before its controls hear of it.
void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (onWayland() && qobject_cast<PictureWindow*>(window()))
        return;
    deliverRelease(event->button(), event->position().toPoint());
}

void PictureControl::takePress(QMouseEvent* event, bool startsClick)
{
    if (auto* pictureWindow = qobject_cast<PictureWindow*>(window()))
        pictureWindow->holdPress(this, *event);
    if (event->button() == Qt::LeftButton)
        m_clickPending = startsClick;
    const QPoint position = event->position().toPoint();
    guarded([&] { emit mousePressed(event->button(), position); });
}

void PictureControl::deliverRelease(Qt::MouseButton button, QPoint position)
{
    const bool click = button == Qt::LeftButton && std::exchange(m_clickPending, false) && rect().contains(position);
    // One handler, as the toolkit sees it: an error in the click skips the release.
    guarded([&] {
        if (click)
            emit clicked();
        emit mouseReleased(button, position);
    });
}

} // namespace zelvo::platform
