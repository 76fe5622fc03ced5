#include "platform/PictureWindow.h"

#include "platform/PictureControl.h"
#include "platform/WindowSystem.h"

#include "error/AppError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWindow>

namespace zelvo::platform {

PictureWindow::PictureWindow(QSize size, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(size);
    // Where a compositor draws the windows, what the picture leaves transparent is shown
    // so: there the mask may shape only the input. On a bare X server that would show
    // black, and the mask alone shapes the window.
    if (compositorDrawsWindows())
        setAttribute(Qt::WA_TranslucentBackground);
}

void PictureWindow::setDragBackground(PictureControl* background, int dragLimit, const QBitmap& outline)
{
    m_background = background;
    m_dragLimit = dragLimit;
    if (!outline.isNull())
        setMask(outline);
    // Moves reach the background only with no button held: a press grabs them all.
    connect(background, &PictureControl::mouseMoved, this,
        [this, background](QPoint position) { m_grabPoint = background->mapTo(this, position); });
}

void PictureWindow::holdPress(PictureControl* control, const QMouseEvent& event)
{
    const bool drag = control == m_background && event.button() == Qt::LeftButton;
    // The compositor or the window manager moves the window where it can, and holds the
    // pointer until the release: on Wayland nothing else can move a window. Without a
    // window manager that does, the window follows the pointer itself.
    if (drag && m_grabPoint.y() <= m_dragLimit && windowHandle()->startSystemMove()) {
        // The release goes to the mover. Until Qt sees one it hands every move to the
        // pressed background, and no button would light up before the next press; far
        // from every control, this release clicks nothing.
        const QPointF nowhere(-1e6, -1e6);
        QCoreApplication::postEvent(windowHandle(),
            new QMouseEvent(
                QEvent::MouseButtonRelease, nowhere, nowhere, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        return;
    }
    m_pressed = control;
    // Without the grab a control that hides itself on the press never hears of the
    // release under X, and a release outside the window is lost. A Wayland compositor
    // sends the window every event until the release by itself, and grants a grab to
    // popups only; there the window hears of the release before its controls, since Qt
    // drops it when the control the press went to has hidden itself.
    if (onWayland())
        windowHandle()->installEventFilter(this);
    else
        grabMouse();
    m_dragging = drag;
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
    routeMoveDuringPress(*event);
}

void PictureWindow::routeMoveDuringPress(const QMouseEvent& event)
{
    if (m_dragging)
        followPointer(event.globalPosition().toPoint());
}

void PictureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!onWayland())
        routeRelease(*event);
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonRelease)
        routeRelease(static_cast<const QMouseEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

void PictureWindow::routeRelease(const QMouseEvent& event)
{
    const QPointer<PictureControl> control = m_pressed;
    // The grab ends first: the release may open a modal window that needs the pointer.
    if (event.buttons() == Qt::NoButton) {
        releaseMouse();
        m_pressed = nullptr;
        m_dragging = false;
    }
    if (control)
        control->deliverRelease(event.button(), control->mapFromGlobal(event.globalPosition().toPoint()));
}

int PictureWindow::showModal(Keyboard afterwards)
{
    if (isVisible())
        throw AppError("Cannot make a visible window modal");
    KeyboardReturn keyboard;
    if (afterwards == Keyboard::PassedOn)
        keyboard.passOn();
    QEventLoop loop;
    m_modalLoop = &loop;
    m_modalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    // Given before the window is mapped, where the window system reads it.
    winId();
    QWidget* owner = windowToStandOver();
    windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    show();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    hide();
    return m_modalResult;
}

void PictureWindow::setModalResult(int result)
{
    m_modalResult = result;
    if (result != 0 && m_modalLoop)
        m_modalLoop->exit();
}

QPoint PictureWindow::keptPlace() const
{
    return m_placeFirstShown && onWayland() ? *m_placeFirstShown : pos();
}

void PictureWindow::showEvent(QShowEvent* event)
{
    // Before the window is mapped: from then on Qt makes up a Wayland window's place.
    if (!m_placeFirstShown)
        m_placeFirstShown = pos();
    QWidget::showEvent(event);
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
