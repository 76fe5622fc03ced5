#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace zelvo::platform {

class ManualTime;

// A repeating timer switched on and off as a whole. Switching on a timer that already
// runs changes nothing: the next tick keeps its time. Its tick handlers run inside the
// error guard. It keeps the machine's time, or a ManualTime's while one exists.
class GameTimer : public QObject {
    Q_OBJECT

public:
    explicit GameTimer(int intervalMs, QObject* parent = nullptr);
    ~GameTimer() override;
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    bool isEnabled() const;
    void setEnabled(bool enabled);

signals:
    void ticked();

private:
    friend class ManualTime;
    void tick();

    int m_intervalMs;
    QTimer m_timer;
    // Kept by the manual time instead of m_timer.
    ManualTime* m_manual = nullptr;
    bool m_manualEnabled = false;
    qint64 m_dueMs = 0;
};

// Time that moves only when it is told to, for tests: from its making to its end, every
// GameTimer made ticks by it alone, each tick at its own moment and in their order, so
// that a test steps through a game's ticks without waiting for them and without a busy
// machine's delays. One at a time.
class ManualTime {
public:
    ManualTime();
    ~ManualTime();
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    // Moves on by `ms`, running every tick that falls due on the way; after each, the
    // events it posted are handled, as the event loop would between two ticks.
    void advance(qint64 ms);
    // Moves on tick by tick until `done` holds, at most by `limitMs`; whether it held.
    bool advanceUntil(const std::function<bool()>& done, qint64 limitMs);

private:
    friend class GameTimer;
    static ManualTime*& current();
    // The enabled timer due first, and no later than `untilMs`; the first made of those due together.
    GameTimer* nextDue(qint64 untilMs) const;
    void runTick(GameTimer& timer);

    std::vector<GameTimer*> m_timers;
    qint64 m_nowMs = 0;
};

} // namespace zelvo::platform
