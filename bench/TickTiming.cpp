// Times the real main window's removal ticks (and its clock's) on the display in DISPLAY,
// with the sounds of the folder it starts in, so that each removal plays as for a player.
#include "BoardText.h"
#include "windows/unZelvo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int Cycles = 40;
constexpr double ToleranceMs = 10;

// Notes when each timer event is handed out. A tick is timed from its event rather than
// from a handler of its own, which runs after the game's and would count the game's work.
class TimerEventClock : public QObject {
public:
    TimerEventClock() { m_clock.start(); }

    qint64 now() const { return m_clock.nsecsElapsed(); }
    qint64 lastEvent() const { return m_lastEvent; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            m_lastEvent = now();
        return false;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_lastEvent = 0;
};

// The intervals of one timer while it runs: from its switch-on or last tick to the next tick.
struct TickLog {
    std::vector<double> intervalsMs;
    std::optional<qint64> last;

    void mark(qint64 ns)
    {
        if (last)
            intervalsMs.push_back(static_cast<double>(ns - *last) / 1e6);
        last = ns;
    }
};

void report(const char* what, int nominalMs, std::vector<double> intervals)
{
    if (intervals.empty()) {
        std::printf("%s: no intervals\n", what);
        return;
    }
    std::sort(intervals.begin(), intervals.end());
    const auto deviation = [nominalMs](double ms) { return std::abs(ms - nominalMs); };
    const double worst = std::max(deviation(intervals.front()), deviation(intervals.back()));
    const auto outside
        = std::count_if(intervals.begin(), intervals.end(), [&](double ms) { return deviation(ms) > ToleranceMs; });
    std::printf("%s: %zu intervals, median %.1f ms, min %.1f, max %.1f; %td outside %d±%.0f ms, "
                "worst deviation %.1f ms\n",
        what, intervals.size(), intervals[intervals.size() / 2], intervals.front(), intervals.back(), outside,
        nominalMs, ToleranceMs, worst);
}

// Diagonal colours hold no run; row 4 gets one of three.
zelvo::engine::Board boardWithOneRun()
{
    zelvo::engine::Board board = zelvo::test::diagonalBoard();
    for (int column = 2; column <= 4; ++column)
        board[zelvo::engine::cellIndex(column, 4)] = 7;
    return board;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TimerEventClock clock;
    application.installEventFilter(&clock);

    zelvo::windows::TfrmZelvo window([] { return std::int64_t{1'700'000'000}; }, {});
    window.FormCreate();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)
        || !QTest::qWaitFor([&] { return !window.controls().DelTimer.isEnabled(); }, 5000)) {
        std::fprintf(stderr, "the main window did not come up and settle\n");
        return 1;
    }

    TickLog removal, clockTicks;
    qint64 longestHandler = 0;
    int cyclesStarted = 0;
    const auto startCycle = [&] {
        ++cyclesStarted;
        window.game().setBoard(boardWithOneRun());
        removal.last = clock.now();
        window.game().FindMatches();
    };
    QObject::connect(&window.controls().DelTimer, &zelvo::platform::GameTimer::ticked, &window, [&] {
        removal.mark(clock.lastEvent());
        longestHandler = std::max(longestHandler, clock.now() - clock.lastEvent());
        if (window.controls().DelTimer.isEnabled())
            return;
        removal.last.reset();
        if (cyclesStarted < Cycles)
            QTimer::singleShot(0, &window, startCycle);
        else
            QApplication::quit();
    });
    QObject::connect(&window.controls().Timer, &zelvo::platform::GameTimer::ticked, &window,
        [&] { clockTicks.mark(clock.lastEvent()); });

    startCycle();
    QApplication::exec();

    using zelvo::engine::tickInterval;
    using zelvo::engine::TimerName;
    report("removal ticks (DelTimer)", tickInterval(TimerName::DelTimer), removal.intervalsMs);
    std::printf("longest removal tick handler: %.1f ms\n", static_cast<double>(longestHandler) / 1e6);
    report("clock ticks (Timer)", tickInterval(TimerName::Timer), clockTicks.intervalsMs);
    return 0;
}
