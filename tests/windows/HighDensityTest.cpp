/*
 * Checks that on a screen of twice the density the pictures carry twice the pixels while the
 * windows keep their logical sizes and shape.
 */
#include "ProgramFixture.h"

#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

namespace zelvo::windows {
namespace {

using HighDensity = ProgramTest;

// Registered a second time to run at a scale factor of 2; at 1 there is nothing to see.
TEST_F(HighDensity, EveryPictureHasTwiceThePixelsAtTheSameSize)
{
    if (qApp->devicePixelRatio() < 2.0)
        GTEST_SKIP() << "runs on a screen of twice the density";
    start();
    int pictures = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{frmZelvo, frmHelp, frmRecords, frmAbout, frmDialog}) {
        showEveryPicture(window);
        for (const platform::PictureControl* control : window->findChildren<platform::PictureControl*>()) {
            SCOPED_TRACE(window->objectName().toStdString() + " " + control->objectName().toStdString());
            const QPixmap picture = control->picture();
            // Stops here on a missing picture, since its size and ratio would say nothing.
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.devicePixelRatio(), 2.0);
            // A stretched picture is fitted to its control, so the two sizes need not agree.
            if (!control->isStretched()) {
                EXPECT_EQ(picture.size(), 2 * control->size()) << "drawn at twice the pixels, shown at its size";
            }
            ++pictures;
        }
    }
    // Guards against a search that finds few or no controls, which would let the loop pass without
    // checking much.
    EXPECT_GT(pictures, 100);
    // 66 pixels at a ratio of 2 make a ball of 33 logical pixels.
    for (const QPixmap& ball : controls->BallImages)
        EXPECT_EQ(ball.size(), QSize(66, 66));
    EXPECT_EQ(window->size(), QSize(583, 579)) << "positions and sizes stay in logical pixels";
    EXPECT_EQ(window->mask().boundingRect(), QRect(2, 2, 579, 575)) << "the shape too";
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));
}

} // namespace
} // namespace zelvo::windows
