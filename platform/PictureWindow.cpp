#include "platform/PictureWindow.h"

#include "platform/PictureControl.h"
#include "platform/PictureOutline.h"

#include "error/AppError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>

namespace zelvo::platform {

PictureWindow::PictureWindow(QSize size, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(size);
}

void PictureWindow::setDragBackground(PictureControl* background, int dragLimit)
{
    m_background = background;
    m_dragLimit = dragLimit;
    if (!background->picture().isNull())
        setMask(pictureOutline(background->picture()));
    // Moves reach the background only with no button held: a press grabs them all.
    connect(background, &PictureControl::mouseMoved, this,
        [this, background](QPoint position) { m_grabPoint = background->mapTo(this, position); });
}

// Without the grab a control that hides itself on the press never hears of the
// release under X, and a release outside the window is lost.
void PictureWindow::holdPress(PictureControl* control, const QMouseEvent& event)
{
    m_pressed = control;
    grabMouse();
    m_dragging = control == m_background && event.button() == Qt::LeftButton;
    if (m_dragging)
        followPointer(event.globalPosition().toPoint());
}

void PictureWindow::followPointer(QPoint globalPosition)
{
    if (m_grabPoint.y() <= m_dragLimit)
        move(globalPosition - m_grabPoint);
}

void PictureWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        followPointer(event->globalPosition().toPoint());
}

void PictureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<PictureControl> control = m_pressed;
    // The grab ends first: the release may open a modal window that needs the pointer.
    if (event->buttons() == Qt::NoButton) {
        releaseMouse();
        m_pressed = nullptr;
        m_dragging = false;
    }
    if (control)
        control->deliverRelease(event->button(), control->mapFromGlobal(event->globalPosition().toPoint()));
}

int PictureWindow::showModal()
{
    if (isVisible())
        throw AppError("Cannot make a visible window modal");
    const QPointer<QWidget> previous = QApplication::activeWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    m_modalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    hide();
    if (previous)
        previous->activateWindow();
    return m_modalResult;
}

void PictureWindow::setModalResult(int result)
{
    m_modalResult = result;
    if (result != 0 && m_modalLoop)
        m_modalLoop->exit();
}

// A modal window closed by the system ends its showing like any of its buttons.
void PictureWindow::closeEvent(QCloseEvent* event)
{
    if (m_modalLoop) {
        event->ignore();
        setModalResult(1);
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace zelvo::platform
