#include "MessageSinkRecorder.h"

#include "engine/Integers.h"
#include "platform/GameTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zelvo::platform {
namespace {

TEST(GameTimer, EnablingARunningTimerKeepsItsNextTick)
{
    GameTimer timer(400);
    QSignalSpy ticks(&timer, &GameTimer::ticked);
    QElapsedTimer clock;
    timer.setEnabled(true);
    clock.start();
    QTest::qWait(250);
    timer.setEnabled(true);
    ASSERT_TRUE(ticks.wait(1000));
    // A restart would put the tick at 650 ms.
    EXPECT_LT(clock.elapsed(), 560);
}

TEST(GameTimer, DisabledTimerStaysQuiet)
{
    GameTimer timer(20);
    QSignalSpy ticks(&timer, &GameTimer::ticked);
    timer.setEnabled(true);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
    // Five intervals long, so a tick left pending would have arrived.
    QTest::qWait(100);
    EXPECT_EQ(ticks.count(), 0);
}

TEST(GameTimer, ErrorInATickIsShownAndTheTimerRunsOn)
{
    test::MessageSinkRecorder recorder;
    GameTimer timer(10);
    QObject::connect(&timer, &GameTimer::ticked, [] { throw engine::invalidIntegerError("x"); });
    timer.setEnabled(true);
    // The second box proves that the timer ticked again after the first error.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), size_t(2), 1000);
    EXPECT_EQ(recorder.boxes[0].text, "'x' is not a valid integer value.");
    EXPECT_TRUE(timer.isEnabled());
}

// The time the window tests step through: each tick at its own moment, in their order.
TEST(ManualTime, RunsEveryTickDueInTheOrderOfTheirMoments)
{
    ManualTime time;
    GameTimer slow(300);
    GameTimer fast(125);
    std::vector<std::string> ticks;
    QObject::connect(&slow, &GameTimer::ticked, [&] { ticks.push_back("slow"); });
    QObject::connect(&fast, &GameTimer::ticked, [&] {
        ticks.push_back("fast");
        // Switched off by its own third tick, as a removal ends.
        if (std::count(ticks.begin(), ticks.end(), "fast") == 3)
            fast.setEnabled(false);
    });
    slow.setEnabled(true);
    time.advance(100);
    fast.setEnabled(true); // first due at 225
    time.advance(500); // to 600
    EXPECT_EQ(ticks, (std::vector<std::string>{"fast", "slow", "fast", "fast", "slow"}));
    EXPECT_FALSE(fast.isEnabled());

    // Switching on a running timer keeps its next tick: 900 ms, not 700 + 300.
    time.advance(100);
    slow.setEnabled(true);
    ticks.clear();
    EXPECT_FALSE(time.advanceUntil([&] { return !ticks.empty(); }, 199));
    EXPECT_TRUE(time.advanceUntil([&] { return !ticks.empty(); }, 1));
}

TEST(ManualTime, TimersOutsideItKeepTheMachinesTime)
{
    GameTimer real(10);
    QSignalSpy ticks(&real, &GameTimer::ticked);
    {
        ManualTime time;
        GameTimer manual(10);
        manual.setEnabled(true);
        real.setEnabled(true);
        ASSERT_TRUE(ticks.wait(1000));
        EXPECT_TRUE(manual.isEnabled());
    }
}

} // namespace
} // namespace zelvo::platform
