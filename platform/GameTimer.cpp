/*
 * Passes each timeout of a precise Qt timer on as a signal inside the error guard.
 */
#include "platform/GameTimer.h"

#include "platform/ErrorBox.h"

namespace zelvo::platform {

GameTimer::GameTimer(int intervalMs, QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { guarded([this] { emit ticked(); }); });
}

void GameTimer::setEnabled(bool enabled)
{
    // Starting a running QTimer again would restart its interval.
    if (!enabled)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

} // namespace zelvo::platform
