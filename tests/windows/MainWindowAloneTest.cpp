#include "MessageSinkRecorder.h"
#include "platform/GameTimer.h"
#include "windows/unZelvo.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvo::windows {
namespace {

// The main window made alone, as the bench makes it: no program around it and none of
// the side windows it would open, in a folder without options or sounds.
class MainWindowAlone : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QTemporaryDir folder;
    QString previousFolder;
    test::MessageSinkRecorder boxes;
    platform::ManualTime gameTime;
};

TEST_F(MainWindowAlone, PlaysGamesToTheirEndWithoutTheWindowsItWouldOpen)
{
    TfrmZelvo window([] { return std::int64_t{1'700'000'000}; }, {});
    window.FormCreate();
    window.show();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Звуковые файлы не найдены.");
    const auto over = [&] { return window.game().isOver(); };

    // Nobody plays, and the clock runs out.
    ASSERT_TRUE(gameTime.advanceUntil(over, 60'000));
    EXPECT_EQ(window.game().ending(), engine::Ending::TimeUp);
    EXPECT_TRUE(window.controls().imGameOver->isVisible());
    // With no table to enter, the end sounds as a score that missed it, and no results
    // window is due.
    EXPECT_EQ(window.sounds().MediaPlayer4.fileName(), folder.filePath("z4.wav"));
    gameTime.advance(1000);
    EXPECT_FALSE(window.controls().ShowTimer.isEnabled());

    // The menu's windows are not there to open; the game goes on as it was.
    for (void (TfrmZelvo::*command)() :
        {&TfrmZelvo::imRecords03MouseUp, &TfrmZelvo::imHelpMe03MouseUp, &TfrmZelvo::imRules03MouseUp})
        (window.*command)();
    EXPECT_EQ(QApplication::topLevelWidgets(), QWidgetList{&window});

    // A new game, and one more abandoned midway, which no table ranks either.
    window.imNewGame03MouseUp();
    ASSERT_FALSE(over());
    gameTime.advance(3000);
    boxes.answer = true;
    window.imNewGame03MouseUp();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "Прервать текущую игру?");
    ASSERT_FALSE(over());
    ASSERT_TRUE(gameTime.advanceUntil(over, 60'000));
    EXPECT_TRUE(window.controls().imGameOver->isVisible());
}

} // namespace
} // namespace zelvo::windows
