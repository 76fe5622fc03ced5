/*
 * Emits ticks from a QTimer or from the installed ManualTime, a choice made once, in the
 * constructor, so the manual time must exist before the timer does. Both routes end in tick(),
 * which runs the handlers inside the guard. A manual timer and its ManualTime point at each other,
 * and whichever is destroyed first removes itself from the other.
 */
#include "platform/GameTimer.h"

#include "platform/ErrorBox.h"

#include <QCoreApplication>

#include <algorithm>

namespace zelvo::platform {

GameTimer::GameTimer(int intervalMs, QObject* parent)
    : QObject(parent)
    , m_intervalMs(intervalMs)
    , m_manual(ManualTime::current())
{
    if (m_manual) {
        m_manual->m_timers.push_back(this);
        return;
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &GameTimer::tick);
}

GameTimer::~GameTimer()
{
    if (m_manual)
        std::erase(m_manual->m_timers, this);
}

bool GameTimer::isEnabled() const
{
    return m_manual ? m_manualEnabled : m_timer.isActive();
}

void GameTimer::setEnabled(bool enabled)
{
    if (m_manual) {
        if (enabled && !m_manualEnabled)
            m_dueMs = m_manual->m_nowMs + m_intervalMs;
        m_manualEnabled = enabled;
    } else if (!enabled) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        m_timer.start();
    }
}

void GameTimer::tick()
{
    guarded([this] { emit ticked(); });
}

ManualTime*& ManualTime::current()
{
    static ManualTime* installed = nullptr;
    return installed;
}

ManualTime::ManualTime()
{
    Q_ASSERT(!current());
    current() = this;
}

ManualTime::~ManualTime()
{
    // Timers that outlive it have no time left to keep.
    for (GameTimer* timer : m_timers) {
        timer->m_manual = nullptr;
        timer->m_manualEnabled = false;
    }
    current() = nullptr;
}

GameTimer* ManualTime::nextDue(qint64 untilMs) const
{
    GameTimer* next = nullptr;
    for (GameTimer* timer : m_timers) {
        if (timer->m_manualEnabled && timer->m_dueMs <= untilMs && (!next || timer->m_dueMs < next->m_dueMs))
            next = timer;
    }
    return next;
}

void ManualTime::runTick(GameTimer& timer)
{
    m_nowMs = timer.m_dueMs;
    // Moved on before the handlers run, so that a nested advance inside one does not run this same
    // tick again.
    timer.m_dueMs += timer.m_intervalMs;
    timer.tick();
    QCoreApplication::processEvents();
}

void ManualTime::advance(qint64 ms)
{
    // With a 100 ms timer enabled at 0, advance(250) ticks at 100 and 200, then leaves the clock
    // at 250 and the next tick due at 300.
    const qint64 until = m_nowMs + ms;
    while (GameTimer* timer = nextDue(until))
        runTick(*timer);
    // A tick that opened a modal window may have had time moved on inside it.
    m_nowMs = std::max(m_nowMs, until);
}

bool ManualTime::advanceUntil(const std::function<bool()>& done, qint64 limitMs)
{
    const qint64 until = m_nowMs + limitMs;
    // Asked before the first tick, so a condition that already holds moves no time; otherwise the
    // clock stays at the tick that met it.
    while (!done()) {
        GameTimer* timer = nextDue(until);
        if (!timer) {
            m_nowMs = std::max(m_nowMs, until);
            return done();
        }
        runTick(*timer);
    }
    return true;
}

} // namespace zelvo::platform
