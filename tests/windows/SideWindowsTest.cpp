/*
 * Drives the help, about, results and name windows of a started program with clicks and keys, and
 * checks what they show, store and hand on to the game. The windows are modal, so a test first
 * leaves an action with whenShown and then does what opens the window; the action runs inside and
 * has to close it, or the opening call would not come back. Results go from the score label
 * through CheckNewRecord and the name dialog into the options, and from there to the labels of the
 * results window. Time passes through gameTime, and message boxes are collected in boxes instead
 * of being answered by hand.
 */
#include "ProgramFixture.h"
#include "platform/ErrorBox.h"
#include "storage/Options.h"
#include "windows/layout/SideWindowLayouts.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace zelvo::windows {
namespace {

using platform::PictureControl;

class SideWindows : public ProgramTest {
protected:
    // Reads a result straight from the options as "name score", so that the labels can be compared
    // with the stored table. Places count from 1, hence the - 1 on both line numbers.
    QString row(int place) const
    {
        return frmZelvo->options().line(storage::Options::FirstNameLine + place - 1) + " "
            + frmZelvo->options().line(storage::Options::FirstScoreLine + place - 1);
    }
};

// The name field and the results' rows are made as their window first shows: shown the
// first time, as every time after, the window shows them, the field with the keyboard,
// and the rows with the table the options hold.
TEST_F(SideWindows, PartsMadeAtTheFirstShowingShowWithTheirWindow)
{
    start();
    for (const char* showing : {"first", "second"}) {
        SCOPED_TRACE(showing);
        whenShown(frmDialog, [] {
            EXPECT_TRUE(frmDialog->Edit1()->isVisible());
            EXPECT_TRUE(frmDialog->Button1()->isVisible());
            EXPECT_TRUE(frmDialog->Edit1()->hasFocus());
            QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return);
        });
        // Blocks until the Return in the action above closes the dialog, so the results window
        // opens only after the dialog has gone.
        frmDialog->showModal();
        whenShown(frmRecords, [this] {
            for (int place = 1; place <= storage::Options::Places; ++place) {
                const platform::TextLabel* name = frmRecords->RecordLabels()[place - 1];
                // The label list holds the names of all places first and their scores after them,
                // so a place's score lies Places entries behind its name.
                const platform::TextLabel* score = frmRecords->RecordLabels()[storage::Options::Places + place - 1];
                EXPECT_TRUE(name->isVisible() && score->isVisible()) << place;
                EXPECT_EQ(name->text() + " " + score->text(), QString::number(place) + ". " + row(place));
            }
            QTest::keyClick(frmRecords, Qt::Key_Escape);
        });
        frmRecords->showModal();
    }
}

// Made later than the window's other controls, the table stands where it was designed:
// over the new-result marker, the heading over the rows, and all under the buttons.
TEST_F(SideWindows, ResultsTableMadeAtItsFirstShowingStandsOverTheMarkerAndUnderTheButtons)
{
    start();
    // Qt keeps child widgets in stacking order, the lowest first, so a larger index means the
    // control is drawn over those before it.
    const QObjectList& bottomFirst = frmRecords->children();
    const qsizetype heading = bottomFirst.indexOf(frmRecords->PaceHeading());
    for (const platform::TextLabel* label : frmRecords->RecordLabels()) {
        // A label that is no child of the window gives -1, which fails the comparison with the
        // marker, so a lost label cannot pass unnoticed.
        const qsizetype place = bottomFirst.indexOf(label);
        EXPECT_GT(place, bottomFirst.indexOf(frmRecords->imNewResult)) << label->text().toStdString();
        EXPECT_LT(place, heading) << label->text().toStdString();
    }
    for (const PictureControl* button :
        {frmRecords->imGoHome01, frmRecords->imGoHome03, frmRecords->imExit01, frmRecords->imExit02})
        EXPECT_GT(bottomFirst.indexOf(button), heading) << button->objectName().toStdString();
}

TEST_F(SideWindows, DialogStoresWhatWasTypedOrTheUnknownPlayer)
{
    start();
    using Close = void (*)();
    // The ways to close are plain function pointers, which a lambda converts to only without
    // captures; they reach the dialog through the global frmDialog.
    const Close byOk = [] { QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton); };
    const Close byEnter = [] { QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return); };
    const Close byCross = [] {
        press(frmDialog->Image2);
        EXPECT_FALSE(frmDialog->Image2->isVisible()) << "the background's cross shows while pressed";
        // Image2 is hidden by now, so the release is sent to the dialog at the point where the
        // picture stands.
        release(frmDialog, centre(frmDialog->Image2));
    };
    // An empty name is replaced by the unknown player's, but blanks count as typed and are kept.
    // The nineteen letters lose their last one, as the field takes eighteen. Each way of closing
    // stores the name alike, the cross included.
    const struct {
        const char* what;
        QString typed;
        Close close;
        QString name;
    } cases[] = {
        {"empty, OK", "", byOk, "Неизвестный"},
        {"empty, Enter", "", byEnter, "Неизвестный"},
        {"empty, cross", "", byCross, "Неизвестный"},
        {"blanks", "   ", byOk, "   "},
        {"nineteen letters", "Абвгдеёжзийклмнопрс", byEnter, "Абвгдеёжзийклмнопр"},
        {"ampersand", "Tom & Jerry", byCross, "Tom & Jerry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Text left in the field must be gone at the next showing; otherwise the empty cases would
        // store it instead of the unknown player's name.
        frmDialog->Edit1()->setText("left from before");
        whenShown(frmDialog, [&] {
            EXPECT_TRUE(frmDialog->Edit1()->text().isEmpty());
            type(frmDialog->Edit1(), c.typed);
            c.close();
        });
        EXPECT_EQ(frmDialog->showModal(), 1);
        EXPECT_EQ(frmDialog->Edit1()->text(), c.name);
        EXPECT_FALSE(frmDialog->isVisible());
    }
}

TEST_F(SideWindows, PastedLineBreaksTabsAndNulBecomeBlanksInTheName)
{
    start();
    // Each forbidden character becomes one blank, with no joining or trimming: the Windows line
    // break gives two blanks and a closing line break leaves one at the end. In the last case 4 +
    // 1 + 5 + 1 letters and blanks leave room for seven more, so the name stops at "Ивановн".
    const struct {
        const char* what;
        QString pasted;
        QString name;
    } cases[] = {
        {"line break", "Ann\nBob", "Ann Bob"},
        {"Windows line break", "Ann\r\nBob", "Ann  Bob"},
        {"copied with its line end", "Ann\n", "Ann "},
        {"tab", "Ann\tBob", "Ann Bob"},
        {"NUL", QString::fromLatin1("Ann\0Bob", 7), "Ann Bob"},
        {"Unicode line separator", QString("Ann") + QChar::LineSeparator + "Bob", "Ann Bob"},
        {"long, cut at eighteen", "Анна\tМария\nИвановна Петрова", "Анна Мария Ивановн"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(c.pasted);
        whenShown(frmDialog, [] {
            QTest::keyClick(frmDialog->Edit1(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return);
        });
        frmDialog->showModal();
        EXPECT_EQ(frmDialog->Edit1()->text(), c.name);
    }
}

TEST_F(SideWindows, NameOfAsManyLettersAsTheFieldTakesShowsWhole)
{
    start();
    whenShown(frmDialog, [] {
        QLineEdit* field = frmDialog->Edit1();
        EXPECT_EQ(field->geometry(), QRect(156, 82, 121, 21));
        EXPECT_TRUE(field->font().bold());
        EXPECT_EQ(field->font().pixelSize(), 11);
        // Without the keyboard the field shows no cursor: what differs between the two
        // ends is where the text scrolled to.
        field->clearFocus();
        for (const QString name : {"Екатерина Смирнова", "Жанна Шахмаметьева", "Christopher Wright"}) {
            SCOPED_TRACE(name.toStdString());
            field->setText(name);
            // The names must fill the field to its limit, or a field too narrow for the longest
            // name could still pass.
            ASSERT_EQ(field->text().size(), TfrmDialog::NameLength);
            field->setCursorPosition(0);
            // If the whole name fits, moving the cursor from one end to the other scrolls nothing
            // and both pictures are equal.
            const QImage atTheStart = field->grab().toImage();
            field->setCursorPosition(TfrmDialog::NameLength);
            EXPECT_EQ(field->grab().toImage(), atTheStart) << "the text scrolled";
        }
        QTest::keyClick(field, Qt::Key_Return);
    });
    frmDialog->showModal();
}

TEST_F(SideWindows, ResultsRowsShowPlaceNameAndRightAlignedScore)
{
    start();
    for (int place = 1; place <= 9; ++place) {
        const platform::TextLabel* name = frmRecords->RecordLabels()[place - 1];
        // The same as Places + place - 1 with nine places: the score of place 1 is entry 9.
        const platform::TextLabel* score = frmRecords->RecordLabels()[8 + place];
        EXPECT_EQ(name->text(), QString::number(place) + ". Неизвестный");
        EXPECT_EQ(name->pos(), QPoint(32, 136 + 24 * (place - 1)));
        // The starting table falls in steps of 45, from 405 at place 1 to 45 at place 9. Other
        // tests count on these values when they choose a score that enters at a certain place.
        EXPECT_EQ(score->text(), QString::number(450 - 45 * place));
        EXPECT_EQ(score->geometry().right(), 339);
    }
    // The results window is not open here, so isVisible would be false for all its pictures;
    // isHidden tells the picture's own state.
    EXPECT_FALSE(frmRecords->imGoHome03->isHidden()) << "Go Home starts in its hover look";
}

TEST_F(SideWindows, NewResultEntersTheTableAndEveryViewOfIt)
{
    start();
    // Equal to the best score, so it goes in below the older 405, at place 2. The rest moves down
    // one: the 90 of place 8 becomes place 9, and the old 45 drops out.
    controls->Label2->setText("405");
    whenShown(frmDialog, [] {
        type(frmDialog->Edit1(), "Оля");
        QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return);
    });
    EXPECT_TRUE(frmRecords->CheckNewRecord());
    EXPECT_EQ(row(1), "Неизвестный 405");
    EXPECT_EQ(row(2), "Оля 405");
    EXPECT_EQ(row(9), "Неизвестный 90");
    EXPECT_EQ(frmRecords->RecordLabels()[1]->text(), "2. Оля");
    EXPECT_EQ(frmRecords->RecordLabels()[10]->text(), "405");

    // The lowest score is now 90, so 45 no longer enters, and CheckNewRecord returns without
    // asking a name.
    controls->Label2->setText("45");
    EXPECT_FALSE(frmRecords->CheckNewRecord());
    EXPECT_FALSE(frmDialog->isVisible());

    controls->Label2->setText("1000");
    whenShown(frmDialog, [] { QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton); });
    EXPECT_TRUE(frmRecords->CheckNewRecord());
    EXPECT_EQ(controls->Label1->text(), "Неизвестный  -  1000");
}

// The name dialog gives the keyboard back to the main window when nothing opens after
// it (a ranking by New Game), and passes it on when the results follow (a finished
// game), so that the main window is never active for a moment between the two.
TEST_F(SideWindows, NameDialogHandsTheKeyboardToTheWindowThatComesNext)
{
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const struct {
        bool resultsFollow;
        bool mainActiveAfter;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resultsFollow ? "the results follow" : "nothing follows");
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // In the second pass the table already holds a 1000 from the first. An equal score still
        // enters, one place lower, so the dialog opens both times.
        controls->Label2->setText("1000");
        whenShown(frmDialog, [] { QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return); });
        ASSERT_TRUE(frmRecords->CheckNewRecord(c.resultsFollow));
        // Lets the change of active window arrive before it is read. The test opens no results
        // itself, so in the second case the main window has to stay inactive.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow() == window, c.mainActiveAfter);
    }
}

TEST_F(SideWindows, NewGameAnsweredNoChangesNothing)
{
    start();
    boxes.boxes.clear();
    // A copy, since the game goes on using its own board and the comparison needs the state from
    // before the command.
    const engine::Board board = window->game().board();
    // Moving over the button brings up its hover picture, imNewGame03, and that is the one that
    // takes the click.
    moveOver(controls->imNewGame01);
    click(controls->imNewGame03);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Внимание");
    EXPECT_EQ(boxes.boxes[0].text, "Прервать текущую игру?");
    EXPECT_EQ(boxes.boxes[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(window->game().board(), board);
    EXPECT_TRUE(controls->Timer.isEnabled());
    EXPECT_TRUE(controls->imNewGame03->isVisible()) << "back in the hover look";
}

TEST_F(SideWindows, NewGameAnsweredYesRanksTheRunningGameBeforeTheNewBoard)
{
    start();
    boxes.answer = true;
    controls->Label2->setText("777");
    const engine::Board board = window->game().board();
    // The checks in the action run only if the dialog opens. This flag makes the test fail when
    // the ranking is skipped altogether.
    bool asked = false;
    whenShown(frmDialog, [&] {
        asked = true;
        EXPECT_EQ(window->game().board(), board) << "the old board is still there";
        EXPECT_FALSE(controls->Timer.isEnabled()) << "the ranked game's clock has stopped";
        type(frmDialog->Edit1(), "Ваня");
        QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton);
    });
    moveOver(controls->imNewGame01);
    click(controls->imNewGame03);
    EXPECT_TRUE(asked);
    EXPECT_EQ(row(1), "Ваня 777");
    EXPECT_NE(window->game().board(), board);
    EXPECT_TRUE(controls->Timer.isEnabled());
    EXPECT_FALSE(frmRecords->isVisible());
}

TEST_F(SideWindows, NewGameWhoseRankingFailsLeavesTheOldGameRunning)
{
    start();
    boxes.answer = true;
    controls->Label2->setText("777");
    // A score that is no number makes the ranking fail after the player has agreed to a new game
    // but before the new board is dealt.
    window->options().setLine(storage::Options::FirstScoreLine, "xyz");
    const engine::Board board = window->game().board();
    boxes.boxes.clear();
    moveOver(controls->imNewGame01);
    click(controls->imNewGame03);
    // An assertion, not an expectation, because the next line reads the second box.
    ASSERT_EQ(boxes.boxes.size(), 2u) << "the question, then the error";
    EXPECT_EQ(boxes.boxes[1].text, "'xyz' is not a valid integer value.");
    EXPECT_EQ(window->game().board(), board);
    EXPECT_EQ(controls->Label2->text(), "777");
    EXPECT_TRUE(controls->Timer.isEnabled()) << "the clock runs again as before the command";
}

TEST_F(SideWindows, GameThatEndsWhileItsResultIsNamedIsRankedOnce)
{
    start();
    boxes.answer = true;
    controls->Label2->setText("777");
    // Kept to show at the end that a new board was dealt, although the old game finished while its
    // name was being asked.
    const engine::Board board = window->game().board();
    whenShown(frmDialog, [&] {
        // The last removal cycle of the game being ranked finds no move left.
        platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
        EXPECT_TRUE(controls->imGameOver->isVisible());
        type(frmDialog->Edit1(), "Ваня");
        QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton);
    });
    boxes.boxes.clear();
    moveOver(controls->imNewGame01);
    click(controls->imNewGame03);
    // Only the question: the score entered the table, so the end of the game tried no
    // game-over sound (whose file is missing from this folder), and nothing opened twice.
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.boxes.back().text.toStdString();
    EXPECT_EQ(boxes.boxes[0].text, "Прервать текущую игру?");
    EXPECT_EQ(row(1), "Ваня 777");
    // Had the end of the game ranked the score again, a second 777 would stand here and push the
    // old best result to place 3.
    EXPECT_EQ(row(2), "Неизвестный 405") << "the score entered once";
    EXPECT_FALSE(controls->ShowTimer.isEnabled());
    EXPECT_FALSE(controls->imGameOver->isVisible()) << "the new game is dealt";
    EXPECT_NE(window->game().board(), board);
    EXPECT_TRUE(controls->Timer.isEnabled());
}

TEST_F(SideWindows, GameOverWithANewResultAsksTheNameThenShowsTheResults)
{
    start();
    controls->Label2->setText("500");
    // One second is left, so the game ends at the clock's next tick, and its 500 beats the best
    // score of 405.
    showClock("00", "00", "01");
    bool resultsShown = false;
    whenShown(frmDialog, [&] {
        type(frmDialog->Edit1(), "Маша");
        QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton);
        // Left from inside the dialog's action, because the results open by themselves once the
        // dialog closes and the test has no call of its own in between.
        whenShown(frmRecords, [&] {
            resultsShown = true;
            EXPECT_EQ(frmRecords->RecordLabels()[0]->text(), "1. Маша");
            moveOver(frmRecords->imGoHome01);
            click(frmRecords->imGoHome03);
        });
    });
    // The flag is needed: the results are hidden at the start too, so without it the wait would
    // end at once, before the game is over.
    ASSERT_TRUE(gameTime.advanceUntil([&] { return resultsShown && !frmRecords->isVisible(); }, 5000));
    EXPECT_TRUE(controls->imGameOver->isVisible());
    EXPECT_FALSE(controls->ShowTimer.isEnabled());
    EXPECT_FALSE(controls->imMSave2->isEnabled());
}

TEST_F(SideWindows, NewResultWhileTheResultsAreOpenShowsThemInTheOpenWindow)
{
    start();
    boxes.boxes.clear();
    bool shownThere = false;
    // This action runs while the results are open and plays a whole end of game inside it: the
    // clock runs out, the name dialog opens and closes, and the results change in the window
    // already showing. Escape comes last, so the checks see that window still open.
    whenShown(frmRecords, [&] {
        controls->Label2->setText("500");
        showClock("00", "00", "01");
        whenShown(frmDialog, [] {
            type(frmDialog->Edit1(), "Маша");
            QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton);
        });
        // The clock runs out, the name is given, and the results are shown.
        shownThere = gameTime.advanceUntil(
            [] { return frmZelvo->controls().imGameOver->isVisible() && !frmZelvo->controls().ShowTimer.isEnabled(); },
            5000);
        EXPECT_TRUE(frmRecords->isVisible());
        EXPECT_EQ(frmRecords->RecordLabels()[0]->text(), "1. Маша");
        EXPECT_TRUE(frmRecords->imNewResult->isVisible()) << "marked in the open window";
        QTest::keyClick(frmRecords, Qt::Key_Escape);
    });
    // Opens the results and comes back when they close, so the flag below is already settled.
    QTest::keyClick(window, Qt::Key_F4);
    EXPECT_TRUE(shownThere);
    EXPECT_FALSE(frmRecords->isVisible());
    // No message is expected on this way; one that came is reported with its own text instead of a
    // bare count.
    for (const auto& box : boxes.boxes)
        ADD_FAILURE() << box.text.toStdString();
}

TEST_F(SideWindows, NewResultsRowIsMarkedOnlyWhileShownAfterItsRanking)
{
    start();
    // Whether the marker stands behind a row each time the results are shown, and where.
    std::vector<std::optional<int>> marks;
    const auto closeWhenShown = [&] {
        whenShown(frmRecords, [&] {
            const platform::PictureControl* marker = frmRecords->imNewResult;
            marks.push_back(marker->isVisible() ? std::optional(marker->y()) : std::nullopt);
            QTest::keyClick(frmRecords, Qt::Key_Escape);
        });
    };
    closeWhenShown();
    moveOver(controls->imRecords01);
    click(controls->imRecords03);

    // 300 enters at place 4 when the clock runs out.
    controls->Label2->setText("300");
    showClock("00", "00", "01");
    whenShown(frmDialog, [&] {
        type(frmDialog->Edit1(), "Маша");
        QTest::mouseClick(frmDialog->Button1(), Qt::LeftButton);
        // Left only after the name is confirmed, so that it serves the showing that follows the
        // ranking.
        closeWhenShown();
    });
    ASSERT_TRUE(gameTime.advanceUntil([&] { return marks.size() == 2 && !frmRecords->isVisible(); }, 5000));
    EXPECT_EQ(frmRecords->RecordLabels()[3]->text(), "4. Маша");

    closeWhenShown();
    QTest::keyClick(window, Qt::Key_F4);
    // The label of place 4 stands at 136 + 24 * 3 = 208, and the marker begins three pixels above
    // it, at 205. The showings before and after the ranking's own have no mark, so it does not
    // outlast that one showing.
    const std::vector<std::optional<int>> expected{std::nullopt, 136 + 24 * 3 - 3, std::nullopt};
    EXPECT_EQ(marks, expected) << "by the button, after the ranking, by the key";
}

TEST_F(SideWindows, KeyHeldDownSinceBeforeAWindowOpenedDoesNotActInIt)
{
    start();
    // A key event at a moment of the X server's clock, in milliseconds. The server
    // repeats a held key as a release and a press of one moment.
    const auto send = [](QWidget* receiver, QEvent::Type type, Qt::Key key, quint64 time) {
        // Space carries its text because a line edit inserts the event's text, not its key; the
        // other keys need none here.
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
        event.setTimestamp(time);
        QApplication::sendEvent(receiver, &event);
    };
    const auto repeat = [&](QWidget* receiver, Qt::Key key, quint64 time) {
        // The equal times of release and press are what marks a repeat. With different times the
        // pair would be a key let go and pressed anew, which has to act.
        send(receiver, QEvent::KeyRelease, key, time);
        send(receiver, QEvent::KeyPress, key, time);
    };
    controls->Label2->setText("500");
    controls->lblTime_S->setText("01");
    // Held down on the main window as the clock runs out.
    send(window, QEvent::KeyPress, Qt::Key_Space, 100);
    send(window, QEvent::KeyPress, Qt::Key_Return, 110);
    bool resultsShown = false;
    whenShown(frmDialog, [&] {
        QLineEdit* name = frmDialog->Edit1();
        for (const quint64 time : {600, 640, 680})
            repeat(name, Qt::Key_Space, time);
        repeat(name, Qt::Key_Return, 690);
        // A result of 0 means that nothing has closed the dialog yet, so the repeated Return was
        // ignored.
        EXPECT_EQ(frmDialog->modalResult(), 0) << "closed";
        EXPECT_EQ(name->text(), "");
        // Let go and pressed anew, the keys act and repeat.
        send(name, QEvent::KeyRelease, Qt::Key_Space, 700);
        send(name, QEvent::KeyRelease, Qt::Key_Return, 710);
        // This press gives one blank and the repeat at 950 a second, since a key first pressed in
        // this window may repeat in it.
        send(name, QEvent::KeyPress, Qt::Key_Space, 900);
        repeat(name, Qt::Key_Space, 950);
        EXPECT_EQ(name->text(), "  ");
        // Held down as the results open.
        send(name, QEvent::KeyPress, Qt::Key_Return, 1000);
        whenShown(frmRecords, [&] {
            resultsShown = true;
            repeat(frmRecords, Qt::Key_Return, 1100);
            EXPECT_EQ(frmRecords->modalResult(), 0) << "closed";
            send(frmRecords, QEvent::KeyRelease, Qt::Key_Return, 1200);
            send(frmRecords, QEvent::KeyPress, Qt::Key_Return, 1300);
        });
    });
    ASSERT_TRUE(gameTime.advanceUntil([&] { return resultsShown && !frmRecords->isVisible(); }, 5000));
    // Three blanks: two are the typed name, and the third is the one row puts between name and
    // score.
    EXPECT_EQ(row(1), "   500") << "the name typed after the dialog opened";
}

TEST_F(SideWindows, TurtleDipsItsHeadForOneTick)
{
    if (!platform::WavePlayer::hasOutput())
        GTEST_SKIP() << "no audio output on this machine";
    // The files must be in place before the click below, which expects MediaPlayer4 to have opened
    // its sound.
    putSounds(SoundFiles);
    start();
    whenShown(frmHelp, [this] {
        click(frmHelp->Tartila01);
        EXPECT_FALSE(frmHelp->Tartila01->isVisible());
        EXPECT_TRUE(frmZelvo->sounds().MediaPlayer4.isOpen()) << "opened even with the sound off";
        EXPECT_FALSE(frmZelvo->sounds().MediaPlayer4.isPlaying()) << "played only with the sound on";
        // The click hides the picture and starts Timer1; its tick shows the picture again and
        // stops the timer, so the dip does not repeat.
        EXPECT_TRUE(gameTime.advanceUntil([] { return frmHelp->Tartila01->isVisible(); }, 1000));
        EXPECT_FALSE(frmHelp->Timer1.isEnabled());
        moveOver(frmHelp->Image7);
        click(frmHelp->Image8);
    });
    EXPECT_EQ(frmHelp->showModal(), 1);
    // The window is closed by now, so isHidden is asked: it gives the state each picture will have
    // at the next showing.
    EXPECT_FALSE(frmHelp->Image7->isHidden());
    EXPECT_TRUE(frmHelp->Image8->isHidden()) << "the close button rests after its release";
}

TEST_F(SideWindows, EachKeepsThePlaceItWasLastShownAtWhateverItsHiddenWindowReports)
{
    start();
    const QPoint dragged(400, 300);
    const auto stand = [] {
        // A window manager takes a hidden window out of its frame and may report it at
        // the frame's corner.
        frmHelp->move(0, 0);
    };
    whenShown(frmHelp, [&] {
        frmHelp->move(dragged);
        QTest::keyClick(frmHelp, Qt::Key_Escape);
    });
    frmHelp->showModal();
    // Moves the hidden window to the corner between two showings. Were the place read from the
    // window when it is next needed, it would come back at 0, 0.
    stand();
    QPoint reopenedAt;
    whenShown(frmHelp, [&] {
        reopenedAt = frmHelp->pos();
        QTest::keyClick(frmHelp, Qt::Key_Escape);
    });
    frmHelp->showModal();
    EXPECT_EQ(reopenedAt, dragged);
    stand();
    // Called directly, as it is the step that writes the place to the options. The second move to
    // the corner above must not reach them either.
    frmHelp->FormDestroy();
    EXPECT_EQ(window->options().line(storage::Options::HelpLines.left), "400");
    EXPECT_EQ(window->options().line(storage::Options::HelpLines.top), "300");
}

TEST_F(SideWindows, EachDragsByItsOwnTitleBandOnly)
{
    start();
    const struct {
        SideWindow* window;
        // The last row that still drags the window; the row after it must leave the window where
        // it is.
        int dragLimit;
        int x;
    } cases[] = {{frmHelp, layout::HelpWindowBandBottom, 100}, {frmRecords, layout::RecordsWindowBandBottom, 100},
        {frmAbout, layout::AboutWindowBandBottom, 100}, {frmDialog, layout::DialogBandBottom, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        for (const int row : {c.dragLimit, c.dragLimit + 1}) {
            const QPoint home(300, 200);
            // Each row starts from the same place, as the drag before it may have moved the
            // window.
            c.window->move(home);
            const QPoint grab = home + QPoint(c.x, row);
            const QPoint target = grab + QPoint(25, 15);
            // Worked out anew at each call, because the window moves during the drag. From 300,
            // 200 a grab at x 400 goes to x 425; once the window has followed to 325, 215, the
            // same screen point is again at x 100 inside it.
            const auto local = [&](QPoint screen) { return screen - c.window->pos(); };
            moveTo(c.window, local(grab));
            QTest::mousePress(handle(c.window), Qt::LeftButton, {}, local(grab));
            moveTo(c.window, local(target));
            release(c.window, local(target));
            EXPECT_EQ(c.window->pos(), row == c.dragLimit ? home + QPoint(25, 15) : home) << "row " << row;
        }
        c.window->hide();
    }
}

} // namespace
} // namespace zelvo::windows
