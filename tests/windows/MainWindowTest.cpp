/*
 * Starts the whole program in the fixture's folder, plays the mouse on its main window and checks
 * the controls, the game behind them and the message boxes. Sound files and stored options that a
 * case needs are put in the folder before start(), because the start looks for them. Whatever
 * depends on the game clock is moved on through gameTime, while the end of a sound is waited for
 * in real time. Modal windows hold the test until they close, so the actions meant for them are
 * registered beforehand with whenShown.
 */
#include "ProgramFixture.h"
#include "platform/ErrorBox.h"
#include "storage/Options.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

namespace zelvo::windows {
namespace {

using platform::PictureControl;

// Adds shorthands aimed at the main window. moveTo and release hide the base functions of the same
// names, so their bodies must name ProgramTest:: to reach the versions that take a window.
class MainWindow : public ProgramTest {
protected:
    // Starts the program with sounds that can be heard. GTEST_SKIP returns from this helper alone,
    // so the calling test must look at IsSkipped() and return too, or it would go on with a
    // program that was not started.
    void startWithSound()
    {
        if (!platform::WavePlayer::hasOutput())
            GTEST_SKIP() << "no audio output on this machine";
        // z2.wav is left out because QFile::copy does not overwrite: with a file of that name in
        // place, the copy below would fail.
        putSounds(soundFilesBut("z2.wav"));
        // A click that lasts a second, so that a test can still hear it when it looks.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DATA_DIR "/z4.wav"), folder.filePath("z2.wav")));
        start();
        // The text after << is evaluated on failure, when the list has a box in it, so front() is
        // not called on an empty list.
        ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.toStdString();
    }

    void moveTo(QPoint point) { ProgramTest::moveTo(window, point); }
    void release(QPoint point, Qt::MouseButton button = Qt::LeftButton) { ProgramTest::release(window, point, button); }
    // The drag test presses on this platform window itself, at a point of the window and not on a
    // control.
    QWindow* handle() const { return window->windowHandle(); }
    // A point of the background outside every other control.
    void moveOverBackground() { moveTo({20, 450}); }
};

TEST_F(MainWindow, StartsAtItsDesignPlaceWithTheFirstBoardDealt)
{
    putSounds(SoundFiles);
    start();
    EXPECT_EQ(window->pos(), QPoint(228, 68));
    EXPECT_EQ(window->size(), QSize(583, 579));
    EXPECT_EQ(controls->Label2->text(), "0");
    EXPECT_EQ(controls->lblTime_H->text() + ":" + controls->lblTime_M->text(), "00:00");
    EXPECT_TRUE(controls->Timer.isEnabled());
    // The cells run down the columns: index / 8 is the column and index % 8 the row. Index 28
    // therefore lies in column 3, row 4.
    for (int index = 0; index < engine::CellCount; ++index) {
        const PictureControl* cell = controls->CellImages[index];
        EXPECT_EQ(cell->geometry(),
            QRect(engine::geometry::cellLeft(index / 8), engine::geometry::cellTop(index % 8), 33, 33));
        EXPECT_TRUE(cell->isVisible());
        // The board's value picks the ball picture. The two are compared as images because QPixmap
        // has no equality operator.
        EXPECT_EQ(cell->picture().toImage(), controls->BallImages[window->game().board()[index]].toImage());
    }
    // In the menu 01 is the look at rest and 03 the hover look. The bottom bar numbers them
    // otherwise: 2 is at rest, 1 is the hover look, and for the pause and the sound 3 is the look
    // while switched on.
    for (const PictureControl* shown : {controls->FON, controls->imNewGame01, controls->imRecords01,
             controls->imHelpMe01, controls->imRules01, controls->imMinimize01, controls->imExit01, controls->imMPause2,
             controls->imMSound2, controls->imMLoad2, controls->imMSave2})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (const PictureControl* hidden : {controls->imNewGame03, controls->imRecords03, controls->imHelpMe03,
             controls->imRules03, controls->imMinimize03, controls->imExit03, controls->imMPause1, controls->imMSound1,
             controls->imMLoad1, controls->imMSave1, controls->imGameOver, controls->imPause})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The sound starts switched off until the player turns it on.
    EXPECT_FALSE(window->isSoundOn());
}

TEST_F(MainWindow, EachWindowTakesTheShapeOfItsBackground)
{
    start();
    // The main window is rounded inside a transparent margin; the side windows are drawn
    // to their corners, and nothing of them is cut away (an opaque background gives no mask).
    EXPECT_EQ(window->mask().boundingRect(), QRect(2, 2, 579, 575));
    for (const QPoint corner : {QPoint(0, 0), QPoint(582, 0), QPoint(0, 578), QPoint(582, 578)})
        EXPECT_FALSE(window->mask().contains(corner)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(window->mask().contains(QPoint(20, 20)));
    // Two answers count as uncut: no mask at all, or a mask that leaves nothing over when it is
    // taken from the window's rectangle.
    for (const QWidget* side : std::initializer_list<const QWidget*>{frmHelp, frmRecords, frmAbout, frmDialog})
        EXPECT_TRUE(side->mask().isEmpty() || QRegion(side->rect()).subtracted(side->mask()).isEmpty())
            << side->objectName().toStdString();
}

TEST_F(MainWindow, PicturesHaveTheirDesignSizes)
{
    start();
    // A hover look may be larger than the look at rest, but it covers it: imNewGame03 is 125 by 37
    // at the same corner as the 124 by 36 of imNewGame01, and imMPause1 starts one pixel further
    // left and higher than imMPause2.
    const struct {
        const PictureControl* control;
        QRect geometry;
    } cases[] = {
        {controls->FON, {0, 0, 583, 579}},
        {controls->imNewGame01, {30, 168, 124, 36}},
        {controls->imNewGame03, {30, 168, 125, 37}},
        {controls->imRecords01, {30, 216, 86, 36}},
        {controls->imRecords03, {30, 216, 87, 37}},
        {controls->imHelpMe01, {30, 264, 102, 36}},
        {controls->imHelpMe03, {30, 264, 103, 37}},
        {controls->imRules01, {30, 312, 71, 36}},
        {controls->imRules03, {30, 312, 72, 37}},
        {controls->imMinimize01, {466, 19, 32, 26}},
        {controls->imExit03, {505, 19, 32, 26}},
        {controls->imGameOver, {217, 294, 270, 45}},
        {controls->imPause, {263, 294, 178, 47}},
        {controls->imMPause1, {163, 529, 74, 22}},
        {controls->imMPause2, {164, 530, 68, 21}},
        {controls->imMSound3, {262, 526, 67, 21}},
        {controls->imMLoad1, {374, 526, 67, 21}},
        {controls->imMSave2, {470, 526, 69, 21}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->objectName().toStdString();
    for (const QPixmap& ball : controls->BallImages)
        EXPECT_EQ(ball.size(), QSize(33, 33));
}

TEST_F(MainWindow, MissingSoundFileWarnsAndKeepsTheSoundOff)
{
    // A sixth file with a small z does not count.
    QStringList names = SoundFiles;
    names.replace(names.indexOf("Z6.wav"), "z6.wav");
    putSounds(names);
    start();
    // An assertion that ends the test, since the next lines read the first box and must not do so
    // on an empty list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(boxes.boxes[0].caption, "Ошибка");
    EXPECT_EQ(boxes.boxes[0].text, "Звуковые файлы не найдены.");
    EXPECT_FALSE(window->isSoundOn());
    // One file short is enough to leave this player closed, although the rest of the set is there.
    EXPECT_FALSE(window->sounds().MediaPlayer1.isOpen());

    moveOver(controls->imMSound2);
    EXPECT_FALSE(controls->imMSound1->isVisible()) << "the switch cannot be turned on";
    EXPECT_TRUE(controls->Timer.isEnabled()) << "the game plays on";
}

TEST_F(MainWindow, SoundThatCannotBeOpenedAtStartIsOffForTheRunWithOneMessage)
{
    putSounds(soundFilesBut("z1.wav"));
    // The name is present, so the search for the sound files succeeds and the trouble comes later,
    // when the file is opened. The box is therefore a different one from that for files not found.
    QFile notWave(folder.filePath("z1.wav"));
    ASSERT_TRUE(notWave.open(QIODevice::WriteOnly));
    notWave.write("ID3 this is not a wave file");
    // Closed before the start, so that the bytes are on disk when the program opens the file.
    notWave.close();
    // The player had the sound on.
    storage::Options options;
    for (int line = 0; line < 10; ++line)
        options.setLine(line, QString::number(100 + line));
    options.setSoundOff(false);
    options.write();
    start();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, platform::applicationTitle()) << "the standard error box";
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Звук отключён до следующего запуска игры. Не удаётся воспроизвести "))
        << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains("z1.wav")) << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(window->isSoundOn());
    moveOver(controls->imMSound2);
    EXPECT_FALSE(controls->imMSound1->isVisible()) << "the switch cannot be turned on";

    // Clicks select, the end of the game and the turtle raise nothing, the game exits.
    click(controls->CellImages[engine::cellIndex(3, 4)]);
    EXPECT_TRUE(window->game().isBallSelected());
    // One second is left on the clock, so the game ends well within the 3000 ms allowed below.
    showClock("00", "00", "01");
    ASSERT_TRUE(gameTime.advanceUntil([this] { return !controls->imGameOver->isHidden(); }, 3000));
    // Registered before showModal(), which does not return while the window is open. The click on
    // Image8 comes last because it lets the window go.
    whenShown(frmHelp, [] {
        click(frmHelp->Tartila01);
        EXPECT_TRUE(frmHelp->Timer1.isEnabled()) << "the turtle still lifts its head";
        moveOver(frmHelp->Image7);
        click(frmHelp->Image8);
    });
    frmHelp->showModal();
    EXPECT_EQ(boxes.boxes.size(), 1u) << boxes.boxes.back().text.toStdString();
    // The options are written when the run ends, so the file can be read after this and not
    // before.
    stop();
    storage::LineList written;
    written.loadFromFile(folder.filePath(storage::Options::FileName));
    EXPECT_EQ(written.line(storage::Options::SoundOffLine), "0") << "the player's choice is kept for the next run";
}

TEST_F(MainWindow, SoundFileThatGoesMissingDuringTheRunIsReported)
{
    // Without a server the sound is lost from the start, and no file is tried.
    if (!platform::WavePlayer::hasOutput())
        GTEST_SKIP() << "no audio output on this machine";
    putSounds(SoundFiles);
    start();
    // Removed after the start, when the search for the files has already succeeded. The loss shows
    // when the end of the game wants z4.wav, and it does so although no stored options had
    // switched the sound on.
    QFile::remove(folder.filePath("z4.wav"));
    showClock("00", "00", "01");
    ASSERT_TRUE(gameTime.advanceUntil([this] { return !controls->imGameOver->isHidden(); }, 3000));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, platform::applicationTitle()) << "the standard error box";
    EXPECT_EQ(boxes.boxes[0].text,
        "Звук отключён до следующего запуска игры. Cannot open file " + folder.filePath("z4.wav") + ".");
    EXPECT_FALSE(controls->Timer.isEnabled()) << "the game is over all the same";
}

TEST_F(MainWindow, SoundSwitchLightsUpAndTurnsBothWays)
{
    startWithSound();
    // The skip in startWithSound() left that helper but not this test.
    if (IsSkipped())
        return;
    moveOver(controls->imMSound2);
    ASSERT_TRUE(controls->imMSound1->isVisible());
    click(controls->imMSound1);
    EXPECT_TRUE(window->isSoundOn());
    EXPECT_FALSE(controls->imMSound1->isVisible());
    EXPECT_TRUE(controls->imMSound3->isVisible());
    EXPECT_TRUE(window->sounds().MediaPlayer2.isPlaying()) << "switching on clicks";

    // A play while the click still sounds would change nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->sounds().MediaPlayer2.isPlaying(); }, 5000));
    // The pointer has not moved since the first click, so it still rests on the switch. That is
    // why the hover look, not the look at rest, comes back.
    click(controls->imMSound3);
    EXPECT_FALSE(window->isSoundOn());
    EXPECT_TRUE(controls->imMSound1->isVisible()) << "back in the hover look";
    EXPECT_TRUE(window->sounds().MediaPlayer2.isPlaying()) << "switching off clicks all the same";
}

TEST_F(MainWindow, ClickOnACellSelectsItsBallAndASecondDropsIt)
{
    start();
    PictureControl* cell = controls->CellImages[engine::cellIndex(3, 4)];
    click(cell);
    EXPECT_TRUE(window->game().isBallSelected());
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(window->game().selectedCell(), (engine::Cell{3, 4}));
    // A selected ball is drawn two pixels higher than its cell, and dropping it puts the picture
    // back exactly.
    EXPECT_EQ(cell->y(), engine::geometry::cellTop(4) - 2);
    click(cell);
    EXPECT_FALSE(window->game().isBallSelected());
    EXPECT_EQ(cell->y(), engine::geometry::cellTop(4));
}

TEST_F(MainWindow, PauseHidesTheBoardAndStopsTheClockUntilResumed)
{
    start();
    // Selects a ball first, so that the pause has a selection to give up. It does not return on
    // resuming either.
    click(controls->CellImages[0]);
    moveOver(controls->imMPause2);
    ASSERT_TRUE(controls->imMPause1->isVisible());
    click(controls->imMPause1);
    EXPECT_TRUE(controls->imPause->isVisible());
    EXPECT_TRUE(controls->imMPause3->isVisible());
    EXPECT_FALSE(controls->imMPause2->isVisible());
    EXPECT_FALSE(controls->Timer.isEnabled());
    EXPECT_FALSE(window->game().isBallSelected());
    for (const PictureControl* cell : controls->CellImages)
        EXPECT_FALSE(cell->isVisible());

    const QString seconds = controls->lblTime_S->text();
    // Longer than one second, so a clock that still ran would have changed the label.
    gameTime.advance(1100);
    EXPECT_EQ(controls->lblTime_S->text(), seconds);

    click(controls->imMPause3);
    EXPECT_FALSE(controls->imPause->isVisible());
    // Resuming leaves the pointer on the button, hence the hover look.
    EXPECT_TRUE(controls->imMPause1->isVisible());
    EXPECT_TRUE(controls->Timer.isEnabled());
    EXPECT_FALSE(window->game().isBallSelected());
    for (const PictureControl* cell : controls->CellImages)
        EXPECT_TRUE(cell->isVisible());
}

TEST_F(MainWindow, FinishedGameCannotBePaused)
{
    start();
    moveOver(controls->imMPause2);
    ASSERT_TRUE(controls->imMPause1->isVisible());
    // Ends the game directly, with the hover look already lit. The click below thus lands on a
    // visible button, and it is the finished game that refuses the pause.
    window->game().EnterGameOver(engine::Ending::NoMoves);
    click(controls->imMPause1);
    EXPECT_FALSE(controls->imPause->isVisible());

    // Leaving the button puts out the look lit before the end. Without this the last check would
    // see the old look and not whether a new one lights up.
    moveOverBackground();
    moveOver(controls->imMPause2);
    EXPECT_FALSE(controls->imMPause1->isVisible());
}

TEST_F(MainWindow, HoverLooksFollowTheirGroupsAndTheBackgroundClearsThem)
{
    start();
    moveOver(controls->imNewGame01);
    EXPECT_TRUE(controls->imNewGame03->isVisible());
    // Minimize belongs to another group than New Game, so both stay lit. Records shares New Game's
    // group and puts it out.
    moveOver(controls->imMinimize01);
    EXPECT_TRUE(controls->imMinimize03->isVisible());
    EXPECT_TRUE(controls->imNewGame03->isVisible()) << "another group keeps its look";
    moveOver(controls->imRecords01);
    EXPECT_TRUE(controls->imRecords03->isVisible());
    EXPECT_FALSE(controls->imNewGame03->isVisible());
    moveOver(controls->imMLoad2);
    moveOver(controls->imMSave2);
    EXPECT_TRUE(controls->imMLoad1->isVisible()) << "the bottom bar has no groups";

    // Over a label or a cell nothing changes; over the background every hover look goes.
    moveTo(centre(controls->Label2));
    EXPECT_TRUE(controls->imRecords03->isVisible());
    moveOverBackground();
    for (const PictureControl* hover : {controls->imNewGame03, controls->imRecords03, controls->imHelpMe03,
             controls->imRules03, controls->imMinimize03, controls->imExit03, controls->imMPause1, controls->imMSound1,
             controls->imMLoad1, controls->imMSave1})
        EXPECT_FALSE(hover->isVisible()) << hover->objectName().toStdString();
}

TEST_F(MainWindow, PressShowsThePressLookAndTheReleaseRestoresTheButton)
{
    start();
    const struct {
        PictureControl* normal;
        PictureControl* hover;
        // Of these three buttons New Game alone returns to its hover look on release; the other
        // two come back at rest, even with the same pointer moves.
        bool hoverAfterRelease;
    } cases[] = {
        {controls->imNewGame01, controls->imNewGame03, true},
        {controls->imMLoad2, controls->imMLoad1, false},
        {controls->imMinimize01, controls->imMinimize03, false},
    };
    // Queued before the loop, because the dialog asks for its answer during the release of the
    // load button.
    fileChoices.push_back(std::nullopt); // the load button's dialog, cancelled
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normal->objectName().toStdString());
        moveOver(c.normal);
        press(c.hover, Qt::RightButton);
        release(centre(c.hover), Qt::RightButton);
        EXPECT_TRUE(c.hover->isVisible()) << "other buttons do nothing";

        press(c.hover);
        // The press look is recognised by both other pictures being gone.
        EXPECT_FALSE(c.normal->isVisible());
        EXPECT_FALSE(c.hover->isVisible());
        // Moving away does not cancel: the release goes to the button that took the press.
        moveTo({-40, 700});
        release({-40, 700});
        EXPECT_TRUE(c.normal->isVisible());
        EXPECT_EQ(c.hover->isVisible(), c.hoverAfterRelease);
        // Undoes what a case leaves behind: the minimized window is restored, and moving to the
        // background clears a hover look that would otherwise reach the next case.
        window->showNormal();
        moveOverBackground();
    }
}

TEST_F(MainWindow, DragStripEndsAtRowOneHundredAndNine)
{
    start();
    const QPoint home(228, 68);
    // Row 109 is the last that drags the window and row 110 the first that does not.
    const struct {
        int row;
        bool moves;
    } cases[] = {{109, true}, {110, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The case before may have moved the window, so each one starts from the same place.
        window->move(home);
        // Pointer positions in screen pixels, given to the window wherever it has got to.
        const auto local = [this](QPoint screen) { return screen - window->pos(); };
        // For row 109 the grab is at (668, 177) and the target at (708, 207), which should take
        // the window from (228, 68) to (268, 98).
        const QPoint grab = home + QPoint(440, c.row);
        const QPoint target = grab + QPoint(40, 30);
        moveTo(local(grab));
        QTest::mousePress(handle(), Qt::LeftButton, {}, local(grab));
        moveTo(local(target));
        // The target is converted again because the window has moved by now: 708 - 268 and 207 -
        // 98 give the grabbed point, (440, 109), once more.
        release(local(target));
        EXPECT_EQ(window->pos(), c.moves ? home + QPoint(40, 30) : home);
    }
}

TEST_F(MainWindow, ClockRunsDownOnceASecond)
{
    start();
    const int seconds = controls->lblTime_S->text().toInt();
    // Game time moves by exactly two seconds, so the difference is exact. The label alone is read,
    // which works as long as the start shows at least 2 seconds.
    gameTime.advance(2000);
    EXPECT_EQ(controls->lblTime_S->text().toInt(), seconds - 2);
}

} // namespace
} // namespace zelvo::windows
