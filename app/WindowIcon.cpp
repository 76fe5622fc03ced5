#include "app/WindowIcon.h"

#include "windows/Pictures.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace zelvo::app {

namespace {

// Watches every event until a window is first exposed, then gives the icon once that
// exposure has been painted and is gone from the queue.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QObject* parent)
        : QObject(parent)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(windows::windowIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void giveTheIconAfterTheFirstPaint()
{
    new IconAfterFirstPaint(QCoreApplication::instance());
}

} // namespace zelvo::app
