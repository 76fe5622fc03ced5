/*
 * Checks the game timer against the real clock, with Qt's event loop running inside the waits.
 * Enabling a running timer must not restart it, disabling must cancel the pending tick, and an
 * error thrown by a tick's handler must not stop later ticks.
 */
#include "MessageSinkRecorder.h"

#include "engine/Integers.h"
#include "platform/GameTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
} // namespace zelvo::platform
