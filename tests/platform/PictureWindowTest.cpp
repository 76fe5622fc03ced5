/*
 * Drives a shown window with made-up mouse events, and a modal loop with a real timer. The fixture
 * shows a window at a known place, and its tests compare the position after a press, two moves and
 * a release. The other tests check that a modal showing ends with the result set from a tick, and
 * that a visible window is refused.
 */
#include "ErrorMessage.h"
#include "MessageSinkRecorder.h"

#include "error/AppError.h"
#include "platform/GameTimer.h"
#include "platform/PictureControl.h"
#include "platform/PictureWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvo::platform {
namespace {

// A window at (100, 100) with a drag strip of rows 0 to 18, as the side windows have.
class DraggedWindow : public testing::Test {
protected:
    DraggedWindow()
    {
        QPixmap face(window.size());
        face.fill(Qt::darkGreen);
        background->setPicture(face);
        window.setDragBackground(background, 18, QBitmap());
        window.move(start);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The pointer, in screen pixels, wherever the window has got to.
    QPoint local(QPoint screen) const { return screen - window.pos(); }
    void moveTo(QPoint screen) { QTest::mouseMove(window.windowHandle(), local(screen)); }

    // Each event works out its local point anew, as the window may have moved since the last.
    // Grabbed at (50, 18) and dragged by (30, -20), the pointer goes from (150, 118) over (165,
    // 108) to (180, 98), and the window ends at (130, 80).
    void dragBy(QPoint grab, QPoint distance)
    {
        const QPoint screen = start + grab;
        moveTo(screen);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, local(screen));
        moveTo(screen + distance / 2);
        moveTo(screen + distance);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, local(screen + distance));
    }

    const QPoint start{100, 100};
    PictureWindow window{QSize(160, 120)};
    PictureControl* background = new PictureControl(&window);
};

TEST_F(DraggedWindow, GrabbedPointInTheDragStripFollowsThePointer)
{
    dragBy({50, 18}, {30, -20});
    EXPECT_EQ(window.pos(), start + QPoint(30, -20));
    EXPECT_EQ(window.grabPoint(), QPoint(50, 18));
}

TEST_F(DraggedWindow, GrabbedPointBelowTheDragStripMovesNothing)
{
    dragBy({50, 19}, {30, -20});
    EXPECT_EQ(window.pos(), start);
}

TEST_F(DraggedWindow, PressOnAControlDragsNothing)
{
    // The button covers columns 45 to 64 and rows 5 to 14, so the press at (50, 10) lands on it
    // although row 10 lies in the strip.
    auto* button = new PictureControl(&window);
    QPixmap picture(20, 10);
    picture.fill(Qt::yellow);
    button->setPicture(picture);
    button->move(45, 5);
    button->show();
    dragBy({50, 10}, {30, 20});
    EXPECT_EQ(window.pos(), start);
}

TEST(PictureWindow, ShowsModallyUntilAResultIsSetWhileTimersTick)
{
    PictureWindow window(QSize(50, 50));
    GameTimer timer(10);
    int ticks = 0;
    QObject::connect(&timer, &GameTimer::ticked, [&] {
        EXPECT_TRUE(window.isVisible());
        // A count still at 3 after the showing means that no tick ran between the setting of the
        // result and the return.
        if (++ticks == 3)
            window.setModalResult(1);
    });
    timer.setEnabled(true);

    EXPECT_EQ(window.showModal(), 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(window.isVisible());
}

TEST(PictureWindow, VisibleWindowCannotBeShownModally)
{
    PictureWindow window(QSize(50, 50));
    window.show();
    EXPECT_EQ(test::messageOf([&] { window.showModal(); }), "Cannot make a visible window modal");
}

} // namespace
} // namespace zelvo::platform
