/*
 * Checks how a window hands pointer input to the picture controls stacked in it, and how a control
 * sizes and draws its picture. Events enter at the window's handle; the topmost control that is
 * visible and enabled gets the press, and the release follows it wherever the pointer then is. A
 * click is reported only if both fall on that control. Signal spies set up with the fixture count
 * what each control emits, so counts add up within a test.
 */
#include "MessageSinkRecorder.h"

#include "error/AppError.h"
#include "platform/PictureControl.h"
#include "platform/PictureWindow.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zelvo::platform {
namespace {

QPixmap filled(QSize size, Qt::GlobalColor colour)
{
    // A new pixmap's content is undefined until it is filled.
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A window with a background and two controls stacked at one place, the upper one
// created last; the pointer is driven through the window as the system would.
class PictureControls : public testing::Test {
protected:
    PictureControls()
    {
        background->setPicture(filled(window.size(), Qt::darkBlue));
        lower->setPicture(filled({30, 30}, Qt::red));
        upper->setPicture(filled({30, 30}, Qt::green));
        lower->move(10, 30);
        upper->move(10, 30);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void press(QPoint at) { QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at); }
    void click(QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

    // Inside both controls, which cover 10 to 39 across and 30 to 59 down; the other point lies to
    // their right, over the background alone.
    const QPoint onControls{20, 40};
    const QPoint onBackground{80, 40};
    // Declared before the controls because they take it as their parent; their creation order is
    // also their stacking order.
    PictureWindow window{QSize(120, 80)};
    PictureControl* background = new PictureControl(&window);
    PictureControl* lower = new PictureControl(&window);
    PictureControl* upper = new PictureControl(&window);
    QSignalSpy lowerClicks{lower, &PictureControl::clicked};
    QSignalSpy upperClicks{upper, &PictureControl::clicked};
    QSignalSpy upperReleases{upper, &PictureControl::mouseReleased};
    QSignalSpy backgroundClicks{background, &PictureControl::clicked};
};

TEST_F(PictureControls, ClickIsPressAndReleaseOnTheSameControl)
{
    click(onControls);
    EXPECT_EQ(upperClicks.count(), 1);
    EXPECT_EQ(lowerClicks.count(), 0);

    press(onControls);
    release(onBackground);
    EXPECT_EQ(upperClicks.count(), 1) << "a release beside the control completes no click";
    // One release from the full click above and one from this press.
    EXPECT_EQ(upperReleases.count(), 2) << "but the release still goes to it";
    EXPECT_EQ(backgroundClicks.count(), 0);
}

TEST_F(PictureControls, HiddenControlTakesNoInput)
{
    upper->hide();
    click(onControls);
    EXPECT_EQ(upperClicks.count(), 0);
    EXPECT_EQ(lowerClicks.count(), 1);
}

TEST_F(PictureControls, DisabledControlPassesInputToTheOneBelow)
{
    upper->setEnabled(false);
    click(onControls);
    EXPECT_EQ(lowerClicks.count(), 1);

    upper->setEnabled(true);
    click(onControls);
    EXPECT_EQ(upperClicks.count(), 1);
    EXPECT_EQ(lowerClicks.count(), 1);
}

TEST_F(PictureControls, ReleaseReachesTheControlThatHidItselfOnThePress)
{
    // Once the upper control is hidden, the lower one is topmost at this point, so the release
    // would go there if it were looked up by position.
    QObject::connect(upper, &PictureControl::mousePressed, upper, &QWidget::hide);
    press(onControls);
    release(onControls);
    EXPECT_EQ(upperReleases.count(), 1);
    EXPECT_EQ(upperClicks.count(), 1);
    EXPECT_EQ(lowerClicks.count(), 0);
}

TEST_F(PictureControls, ReleaseOutsideTheWindowReachesThePressedControl)
{
    QObject::connect(upper, &PictureControl::mousePressed, upper, &QWidget::hide);
    press(onControls);
    release({300, 200});
    ASSERT_EQ(upperReleases.count(), 1);
    // Positions are relative to the control, even outside the window: (300, 200) less its corner
    // at (10, 30) gives (290, 170).
    EXPECT_EQ(upperReleases[0][1].toPoint(), QPoint(290, 170));
    EXPECT_EQ(upperClicks.count(), 0);

    click(onBackground);
    EXPECT_EQ(backgroundClicks.count(), 1) << "the pointer is free again after the release";
}

TEST_F(PictureControls, DoubleClickClicksOnce)
{
    QSignalSpy upperPresses(upper, &PictureControl::mousePressed);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onControls);
    // The second press of the pair is still reported as a press and has its own release, but
    // completes no second click.
    EXPECT_EQ(upperPresses.count(), 2);
    EXPECT_EQ(upperReleases.count(), 2);
    EXPECT_EQ(upperClicks.count(), 1);
}

TEST_F(PictureControls, RightButtonNeverClicks)
{
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, onControls);
    EXPECT_EQ(upperReleases.count(), 1);
    EXPECT_EQ(upperClicks.count(), 0);
}

TEST_F(PictureControls, ErrorInAClickHandlerIsShownAndEndsThatHandlerOnly)
{
    test::MessageSinkRecorder recorder;
    // Connected after the fixture's spy, which therefore counts the click before this handler
    // throws.
    QObject::connect(upper, &PictureControl::clicked, [] { throw AppError("No MCI device open"); });
    click(onControls);
    click(onControls);
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, "No MCI device open.");
    // The click is emitted before the release signal, so an error in the click's handler prevents
    // the latter.
    EXPECT_EQ(upperReleases.count(), 0) << "the rest of the release is skipped";
    EXPECT_EQ(upperClicks.count(), 2);
}

TEST_F(PictureControls, MovementIsReportedWithoutAButtonHeld)
{
    QSignalSpy moves(upper, &PictureControl::mouseMoved);
    // Starts away from the controls, so that the next movement is the only one the upper control
    // should see.
    QTest::mouseMove(window.windowHandle(), onBackground);
    QTest::mouseMove(window.windowHandle(), onControls);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves[0][0].toPoint(), QPoint(10, 10));
}

TEST(PictureControl, TakesThePictureSizeUnlessStretched)
{
    // Cyan with a magenta lower right ninth: only a stretched drawing puts magenta
    // into the lower right corner of a control a third of the size.
    QPixmap picture = filled({33, 33}, Qt::cyan);
    // The temporary painter ends with this statement, which frees the pixmap for use below.
    QPainter(&picture).fillRect(22, 22, 11, 11, Qt::magenta);

    PictureControl control;
    control.setPicture(picture);
    EXPECT_EQ(control.size(), QSize(33, 33));

    control.setStretch(true);
    control.setGeometry(5, 5, 11, 11);
    control.setPicture(picture);
    // With stretching on, setting a picture leaves the control's size alone.
    EXPECT_EQ(control.size(), QSize(11, 11));
    const QImage drawn = control.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::cyan));
    // Shrinking 33 to 11 maps this pixel to source pixels 30 to 32, inside the magenta that starts
    // at 22. Unstretched, the control would show only the top left 11 by 11 pixels, all cyan.
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::magenta));
}

} // namespace
} // namespace zelvo::platform
