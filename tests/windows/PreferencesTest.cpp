#include "ProgramFixture.h"

#include "BoardText.h"
#include "platform/WavePlayer.h"
#include "windows/MotionLayer.h"

namespace zelvo::windows {
namespace {

using storage::Preferences;
using storage::WindowScale;

class PlayerPreferences : public ProgramTest {
protected:
    // What a cell shows: its ball's colour (-1 for none of them), where and how large, and
    // whether it is shown at all.
    struct CellShown {
        int colour;
        QRect place;
        bool visible;
        friend bool operator==(const CellShown&, const CellShown&) = default;
    };
    using BoardShown = std::vector<CellShown>;

    BoardShown boardShown() const
    {
        BoardShown shown;
        for (const platform::PictureControl* cell : controls->CellImages) {
            int colour = -1;
            for (int ball = 0; ball < engine::ColourCount; ++ball) {
                if (cell->picture().cacheKey() == controls->BallImages[ball].cacheKey())
                    colour = ball;
            }
            shown.push_back({colour, cell->geometry(), cell->isVisible()});
        }
        return shown;
    }

    // Swapping (2, 6) and (2, 7) lines up "777" in row 7; the balls above then fall and
    // line up "333" there: a chain.
    void setUpChain()
    {
        // Rows run top to bottom and characters left to right. The swap trades the 7 at column 2
        // of row 6 for the 3 below it, making row 7 "77735056" and row 6 "63345345". Once 777
        // goes, 6, 3 and 3 fall into columns 0 to 2 and row 7 reads "63335056", with 333 in
        // columns 1 to 3.
        test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
        rows[6] = "63745345";
        rows[7] = "77335056";
        window->game().setBoard(test::boardFromRows(rows));
        ASSERT_FALSE(engine::hasRun(window->game().board()));
    }

    struct Played {
        // The board after every tick of the removal cycles, and whether it cycled on.
        std::vector<std::pair<BoardShown, bool>> ticks;
        QString score;
        bool movedAfterSwap = false;
        bool movedBetweenTicks = false;
    };

    // The swap that sets off the chain, played by the mouse, and every tick until the
    // board comes to rest.
    Played playChain(bool motion)
    {
        preferences.motion = motion;
        start();
        setUpChain();
        Played played;
        QObject::connect(&controls->DelTimer, &platform::GameTimer::ticked, window, [&] {
            played.ticks.push_back({boardShown(), controls->DelTimer.isEnabled()});
            played.movedBetweenTicks = played.movedBetweenTicks || controls->motionLayer->isVisible();
        });
        click(controls->CellImages[engine::cellIndex(2, 6)]);
        click(controls->CellImages[engine::cellIndex(2, 7)]);
        played.movedAfterSwap = controls->motionLayer->isVisible();
        EXPECT_TRUE(controls->DelTimer.isEnabled()) << "the swap stood";
        // A click while the balls move is ignored, as ever during a cycle.
        click(controls->CellImages[engine::cellIndex(5, 5)]);
        EXPECT_FALSE(window->game().isBallSelected());
        EXPECT_TRUE(gameTime.advanceUntil([this] { return !controls->DelTimer.isEnabled(); }, 10000));
        played.score = controls->Label2->text();
        stop();
        return played;
    }
};

TEST_F(PlayerPreferences, WithMotionEveryTickLeavesTheBoardAsWithout)
{
    const Played still = playChain(false);
    const Played moving = playChain(true);
    // Keeps the comparison below from passing on two empty or very short recordings.
    ASSERT_GE(still.ticks.size(), 10u) << "two cycles: the swap's find and the chain";
    EXPECT_EQ(moving.ticks, still.ticks);
    EXPECT_EQ(moving.score, still.score);
    EXPECT_FALSE(still.movedAfterSwap || still.movedBetweenTicks) << "without motion nothing is drawn over the board";
    EXPECT_TRUE(moving.movedAfterSwap) << "the swap slides";
    EXPECT_TRUE(moving.movedBetweenTicks) << "the balls fall and the chain shows";
}

// Every key that changes a preference says what it did: the sound switch turns where it
// is seen and says so aloud, the size and the motion each in a box, which a screen reader
// reads as well.
TEST_F(PlayerPreferences, KeysChangeThemSayWhatTheyDidAndTheFileKeepsThem)
{
    if (!platform::WavePlayer::hasOutput())
        GTEST_SKIP() << "no audio output on this machine: the sound cannot be switched on";
    putSounds(SoundFiles);
    start();
    const struct {
        Qt::Key key;
        Preferences kept;
        bool soundOn;
        const char* box;
        // What the screen reader is told besides the box; none when nothing.
        const char* said;
    } steps[] = {
        {Qt::Key_S, {WindowScale::One, false, {}}, true, nullptr, "Звук включён."},
        {Qt::Key_Z, {WindowScale::OneAndAHalf, false, {}}, true,
            "Со следующего запуска игры её окна будут размером 1,5×.", nullptr},
        {Qt::Key_Z, {WindowScale::Two, false, {}}, true, "Со следующего запуска игры её окна будут размером 2×.",
            nullptr},
        {Qt::Key_A, {WindowScale::Two, true, {}}, true, "Плавное движение включено.", nullptr},
        {Qt::Key_S, {WindowScale::Two, true, {}}, false, nullptr, "Звук выключен."},
        {Qt::Key_Z, {WindowScale::One, true, {}}, false, "Со следующего запуска игры её окна будут размером 1×.",
            nullptr},
        {Qt::Key_A, {WindowScale::One, false, {}}, false, "Плавное движение выключено.", nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString() + " to " + (step.box ? step.box : step.said));
        boxes.boxes.clear();
        const QString before = lastSaid();
        QTest::keyClick(window, step.key);
        EXPECT_EQ(Preferences::read(folder.path()), step.kept);
        EXPECT_EQ(window->preferences(), step.kept);
        EXPECT_EQ(window->isSoundOn(), step.soundOn);
        ASSERT_EQ(boxes.boxes.size(), step.box ? 1u : 0u);
        if (step.box) {
            EXPECT_EQ(boxes.boxes[0].icon, platform::MessageIcon::Information);
            EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(step.box));
        }
        EXPECT_EQ(lastSaid(), step.said ? QString::fromUtf8(step.said) : before);
    }
    EXPECT_TRUE(controls->Timer.isEnabled()) << "the clock runs again after the box";
}

TEST_F(PlayerPreferences, AFileThatCannotBeWrittenIsSaidOnceAndTheChoiceHoldsForTheRun)
{
    // A folder under the settings file's name makes writing that file fail while the rest of the
    // game's folder stays writable.
    ASSERT_TRUE(QDir(folder.path()).mkdir(Preferences::FileName));
    // With all sounds in place, no warning about a missing one is counted among the boxes.
    putSounds(SoundFiles);
    start();
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_TRUE(window->preferences().motion);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(
        boxes.boxes[0].text, "Плавное движение включено только до выхода из игры: файл settings.ini не записывается.");
    QTest::keyClick(window, Qt::Key_Z);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "Размер окна 1,5× не удалось запомнить: файл settings.ini не записывается.");
    // The options are looked for after the windows are gone, so that what they write on
    // destruction counts too.
    stop();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("options.dat")))) << "the options are written as ever";
}

} // namespace
} // namespace zelvo::windows
