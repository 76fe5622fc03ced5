/*
 * Checks how the game's window is made to fit a desktop, in size and in place, mostly from tables
 * of cases with worked results. loweredSize answers with a smaller size when the wanted one is too
 * large, and tellLowering keeps that answer in the preferences and decides whether the player is
 * told. placeOnScreens works on a position instead of a size. The size and place checks pass plain
 * values, while the telling carries state from one start to the next, so its steps depend on their
 * order.
 */
#include "windows/ScreenFit.h"
#include "MessageSinkRecorder.h"
#include "QtPrinters.h"
#include "app/FittedApplication.h"
#include "windows/WindowPosition.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelvo::windows {
namespace {

using storage::WindowScale;

TEST(ScreenFit, ASizeTooLargeIsLoweredToTheLargestOfTheGameSizesThatFits)
{
    // Width and height must both fit, and an exact match counts as fitting. The window is 583 x
    // 579 at 1, so at 2 it needs 1158 rows: with 1157 it drops to 1.5, whose 868.5 rows fit.
    const struct {
        double wanted;
        QSize available;
        // No value means the wanted size stays as it is, either because it fits or because there
        // is no smaller game size to offer.
        std::optional<WindowScale> lowered;
    } cases[] = {
        // 1166 x 1158 at 2; 874.5 x 868.5 at 1.5.
        {2, {1920, 1080}, WindowScale::OneAndAHalf},
        {2, {1920, 1050}, WindowScale::OneAndAHalf}, // a panel takes 30 rows
        {2, {2400, 1600}, std::nullopt},
        {2, {1166, 1158}, std::nullopt}, // just fits
        {2, {1166, 1157}, WindowScale::OneAndAHalf},
        {2, {1165, 1158}, WindowScale::OneAndAHalf},
        // A desktop at 2 and the player's 2: lowered to 2 where it fits, below where not.
        {4, {3840, 2100}, WindowScale::Two},
        {4, {1920, 1080}, WindowScale::OneAndAHalf},
        {3, {1920, 1080}, WindowScale::OneAndAHalf},
        {1.5, {1280, 1024}, std::nullopt},
        {1.5, {1280, 800}, WindowScale::One},
        // A desktop of its own scale in between keeps it where it fits.
        {1.25, {1920, 1080}, std::nullopt},
        {1.25, {1024, 700}, WindowScale::One},
        {2, {800, 600}, WindowScale::One},
        // Too small even at 1: the smallest size, and nothing below 1.
        {2, {640, 480}, WindowScale::One},
        {1, {640, 480}, std::nullopt},
        {0.75, {400, 400}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted << " on " << c.available.width() << " x " << c.available.height());
        EXPECT_EQ(loweredSize(c.wanted, c.available), c.lowered);
    }
}

TEST(ScreenFit, ASizeReadsAsTheEditionWritesNumbers)
{
    // The tests speak Russian.
    EXPECT_EQ(sizeText(WindowScale::OneAndAHalf), "1,5×");
    EXPECT_EQ(sizeText(WindowScale::Two), "2×");
}

TEST(ScreenFit, TheSizeLoweredIsToldOnceAndAgainOnlyAfterItFitted)
{
    test::MessageSinkRecorder boxes;
    storage::Preferences preferences;
    preferences.scale = WindowScale::Two;
    // The starts share one Preferences, so each is compared with what the one before left in
    // preferences.lowered. A differing value counts as a change, but a box opens only if the new
    // value is a size. Going back to no value is therefore a silent change, after which the same
    // size is told again.
    const struct {
        std::optional<WindowScale> lowered;
        bool changed;
        bool told;
    } starts[] = {
        {WindowScale::OneAndAHalf, true, true},
        {WindowScale::OneAndAHalf, false, false},
        {WindowScale::One, true, true}, // a smaller screen
        {std::nullopt, true, false}, // a larger one
        {std::nullopt, false, false},
        {WindowScale::OneAndAHalf, true, true},
    };
    int start = 0;
    for (const auto& s : starts) {
        SCOPED_TRACE(testing::Message() << "start " << ++start);
        boxes.boxes.clear();
        EXPECT_EQ(app::tellLowering(s.lowered, preferences), s.changed);
        EXPECT_EQ(preferences.lowered, s.lowered);
        EXPECT_EQ(preferences.scale, WindowScale::Two) << "the player's size is kept";
        ASSERT_EQ(boxes.boxes.size(), s.told ? 1U : 0U);
        if (s.told) {
            EXPECT_EQ(boxes.boxes[0].icon, platform::MessageIcon::Information);
            EXPECT_EQ(boxes.boxes[0].text,
                "Окна игры размером 2× не помещаются на этом экране, поэтому открыты меньше. "
                "Размер 2× сохранён для экрана побольше.");
        }
    }
}

TEST(ScreenFit, APlaceIsMovedTheLeastToBringTheWindowsTopRowsOntoAScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    // A second screen to the right, shorter, its panel at the top.
    const QRect right(1280, 30, 1024, 738);
    const QSize main(583, 579);
    const int strip = 110;
    // The given rows, counted from the window's top, must end up on a screen. For the strip the
    // lowest y is 1024 - 110 = 914 and the largest x is 1280 - 583 = 697; for the whole window the
    // lowest y is 1024 - 579 = 445. A window too wide keeps its right edge on the screen, 500 -
    // 583 = -83, while one too tall keeps its top at 0.
    const struct {
        const char* what;
        QPoint place;
        int rows;
        // With no areas the place comes back unchanged; a place off all of them goes to the first
        // one listed here.
        QList<QRect> areas;
        QPoint placed;
    } cases[] = {
        {"on the screen", {228, 68}, strip, {screen}, {228, 68}},
        {"its lower part below the screen", {228, 900}, strip, {screen}, {228, 900}},
        {"its strip above the screen", {300, -470}, strip, {screen}, {300, 0}},
        {"its strip cut by the bottom", {300, 1000}, strip, {screen}, {300, 914}},
        {"partly off the left edge", {-20, 35}, strip, {screen}, {0, 35}},
        {"partly off the right edge", {1180, 100}, strip, {screen}, {697, 100}},
        {"off every screen", {5000, 5000}, strip, {screen, right}, {697, 914}},
        {"its strip across two screens", {1000, 100}, strip, {screen, right}, {1000, 100}},
        {"mostly on the shorter screen, below its panel", {1400, 10}, strip, {screen, right}, {1400, 30}},
        {"wider than the screen", {100, 100}, strip, {QRect(0, 0, 500, 400)}, {-83, 100}},
        {"the whole window, below the screen", {900, 800}, main.height(), {screen}, {697, 445}},
        {"the whole window, taller than the screen", {100, 100}, main.height(), {QRect(0, 0, 800, 480)}, {100, 0}},
        {"no screens at all", {300, -470}, strip, {}, {300, -470}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeOnScreens(c.place, main, c.rows, c.areas), c.placed);
    }
}

} // namespace
} // namespace zelvo::windows
