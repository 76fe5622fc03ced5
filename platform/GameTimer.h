#pragma once

#include <QObject>
#include <QTimer>

namespace zelvo::platform {

// A repeating timer switched on and off as a whole. Switching on a timer that already
// runs changes nothing: the next tick keeps its time. Its tick handlers run inside the
// error guard.
class GameTimer : public QObject {
    Q_OBJECT

public:
    explicit GameTimer(int intervalMs, QObject* parent = nullptr);

    bool isEnabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);

signals:
    void ticked();

private:
    QTimer m_timer;
};

} // namespace zelvo::platform
