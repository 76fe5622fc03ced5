/*
 * Plays the program in three paces (timed, untimed, and timed from the first move) and checks what
 * the player sees against what the disk keeps. Each test sets any preference or file it needs
 * before the window starts, then drives the game by keys, clicks and a clock advanced by hand. A
 * pace chosen with U goes to the preferences at once but reaches play only with the next new or
 * loaded game. The pace played also decides which of two record tables a score enters and whose
 * best result the main window shows.
 */
#include "ProgramFixture.h"

#include "storage/SavedGame.h"
#include "storage/UntimedRecords.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

namespace zelvo::windows {
namespace {

using engine::Pace;
using storage::Preferences;
using storage::UntimedRecords;

class Paces : public ProgramTest {
protected:
    // A timed game that has just begun reads "00:00:27"; an untimed one reads "--:--:--".
    QString clockShown() const
    {
        return controls->lblTime_H->text() + ":" + controls->lblTime_M->text() + ":" + controls->lblTime_S->text();
    }
    // Ranks `score` into the table of the pace played, under the name given.
    bool rank(const QString& score, const QString& name)
    {
        controls->Label2->setText(score);
        // Arranged before CheckNewRecord, which brings the dialog up. The lambda holds its own
        // copy of the name because it runs later, once the dialog is shown.
        whenShown(frmDialog, [name] {
            type(frmDialog->Edit1(), name);
            QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return);
        });
        return frmRecords->CheckNewRecord();
    }
};

TEST_F(Paces, UCyclesThePaceSaysItBeginsWithTheNextGameAndTheFileKeepsIt)
{
    putSounds(SoundFiles);
    start();
    // A full turn of the cycle from the timed pace, then one step more: the fourth entry shows
    // that it wraps round, and leaves the untimed pace chosen for the new game below.
    const struct {
        Pace kept;
        const char* box;
    } steps[] = {
        {Pace::Untimed, "Без времени — со следующей игры."},
        {Pace::TimedFromFirstMove, "На время с первого хода — со следующей игры."},
        {Pace::Timed, "На время — со следующей игры."},
        {Pace::Untimed, "Без времени — со следующей игры."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.box);
        // Emptied for each key press, so that the count of one below covers this step's box alone.
        boxes.boxes.clear();
        QTest::keyClick(window, Qt::Key_U);
        EXPECT_EQ(Preferences::read(folder.path()).pace, step.kept);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].icon, platform::MessageIcon::Information);
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(step.box));
        EXPECT_TRUE(window->game().isTimed()) << "the game under way keeps its clock";
        EXPECT_TRUE(controls->Timer.isEnabled());
    }
    // The next game is untimed: the clock stands, and its best result is the untimed table's.
    window->game().EnterGameOver(engine::Ending::NoMoves);
    moveOver(controls->imNewGame01);
    click(controls->imNewGame03);
    EXPECT_FALSE(window->game().isTimed());
    EXPECT_FALSE(controls->Timer.isEnabled());
    EXPECT_EQ(clockShown(), "--:--:--");
}

TEST_F(Paces, UntimedTheClockStandsAndTSaysSo)
{
    preferences.pace = Pace::Untimed;
    start();
    EXPECT_EQ(clockShown(), "--:--:--");
    EXPECT_FALSE(controls->Timer.isEnabled());
    // Well past the 27 seconds a timed game begins with, so a clock that was secretly running
    // would have ended the game.
    gameTime.advance(60'000);
    EXPECT_EQ(clockShown(), "--:--:--");
    EXPECT_FALSE(window->game().isOver());
    QTest::keyClick(window, Qt::Key_T);
    EXPECT_EQ(lastSaid(), "Без времени.");
    // A tick that reaches the window all the same reads no clock, and fails nothing.
    playOn();
    boxes.boxes.clear();
    gameTime.advance(3'000);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(clockShown(), "--:--:--");
}

TEST_F(Paces, EachPaceRanksIntoItsOwnTableAndTheViewsShowWhich)
{
    {
        // The timed table is the options file's, as it always was.
        start();
        EXPECT_TRUE(rank("500", "Таня"));
        EXPECT_EQ(controls->Label1->text(), "Таня  -  500");
        EXPECT_TRUE(frmRecords->PaceHeading()->isHidden());
        stop();
    }
    preferences.pace = Pace::Untimed;
    start();
    EXPECT_EQ(controls->Label1->text(), "Неизвестный  -  405") << "the untimed table's best";
    EXPECT_TRUE(rank("360", "Уля"));
    EXPECT_EQ(frmRecords->RecordLabels()[2]->text(), "3. Уля") << "ranked below the equal score, as ever";
    // The third row's name is label 2 and its score label 11, nine further on.
    EXPECT_EQ(frmRecords->RecordLabels()[11]->text(), "360");
    EXPECT_FALSE(frmRecords->PaceHeading()->isHidden());
    EXPECT_EQ(frmRecords->PaceHeading()->text(), "Без времени");
    stop();

    // Both tables are read afresh from the folder after the stop, so these checks see what was
    // written and not what a window still holds.
    storage::Options timed;
    ASSERT_EQ(timed.read(folder.path(), {}), storage::RecordsTable::Reading::Whole);
    EXPECT_EQ(timed.bestResult(), "Таня  -  500");
    EXPECT_EQ(timed.nameText(2), "3. Неизвестный") << "the untimed result stays out of the timed table";
    UntimedRecords untimed;
    ASSERT_EQ(untimed.read(folder.path()), storage::RecordsTable::Reading::Whole);
    EXPECT_EQ(untimed.nameText(2), "3. Уля");
}

TEST_F(Paces, ADamagedUntimedTableIsSaidAndKept)
{
    {
        // The inner block closes the file, and so flushes it, before the program starts and reads
        // it.
        QFile file(folder.filePath(UntimedRecords::FileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Anya\r\n");
    }
    putSounds(SoundFiles);
    start();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
        "Файл рекордов без времени untimed.dat был повреждён и восстановлен. "
        "Прежний файл сохранён как untimed.dat.bak.");
    QFile kept(folder.filePath(UntimedRecords::BackupName));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "Anya\r\n");
}

TEST_F(Paces, TheClockThatWaitsStartsWithTheFirstMoveAndIsToldAtTheStart)
{
    preferences.pace = Pace::TimedFromFirstMove;
    start();
    // Lets the events queued during the start run before the announcement is read.
    QTest::qWait(0);
    EXPECT_EQ(lastSaid(), "Новая игра, 27 секунд. F1 — помощь.");
    EXPECT_FALSE(controls->Timer.isEnabled());
    const QString before = clockShown();
    gameTime.advance(10'000);
    EXPECT_EQ(clockShown(), before) << "reading the board costs no time";
    dealSwapBoard();
    // A single click on a cell is enough to start the timer; no second cell has to be chosen.
    click(controls->CellImages[engine::cellIndex(0, 0)]);
    EXPECT_TRUE(controls->Timer.isEnabled());
}

// A saved game has no line for its pace: it is played in the pace chosen when it is loaded.
TEST_F(Paces, ASavedGameIsLoadedInThePaceChosen)
{
    preferences.pace = Pace::Untimed;
    start();
    const QString path = folder.filePath(QStringLiteral("game.zlv"));
    // A score to know the saved game by when it is loaded again.
    controls->Label2->setText("42");
    fileChoices.push_back(path);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    storage::LineList lines;
    lines.loadFromFile(path);
    const storage::SavedGame saved = storage::SavedGame::read(lines, path);
    EXPECT_EQ(saved.score, "42");
    EXPECT_EQ(saved.hours + ":" + saved.minutes + ":" + saved.seconds, "00:00:27")
        << "an untimed game is kept with the clock a game starts with";

    // In the order U steps through from the untimed pace, since each pass presses the key once.
    const struct {
        Pace chosen;
        const char* clock;
        bool runs;
        const char* best;
    } loads[] = {
        // The clock that waits is a timed game's, and ranks with them.
        {Pace::TimedFromFirstMove, "00:00:27", false, "Таня  -  500"},
        {Pace::Timed, "00:00:27", true, "Таня  -  500"},
        {Pace::Untimed, "--:--:--", false, "Неизвестный  -  405"},
    };
    // The two tables told apart by their best results.
    window->game().choosePace(Pace::Timed);
    // The chosen pace takes hold only with a new game, so without this start the 500 would go into
    // the untimed table. The stored preference stays untimed, which is why the first U below gives
    // TimedFromFirstMove.
    window->game().StartNewGame();
    ASSERT_TRUE(rank("500", "Таня"));
    for (const auto& load : loads) {
        SCOPED_TRACE(QString::number(static_cast<int>(load.chosen)).toStdString());
        QTest::keyClick(window, Qt::Key_U);
        ASSERT_EQ(window->preferences().pace, load.chosen);
        fileChoices.push_back(path);
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(window->game().pace(), load.chosen);
        // On the first pass the label still held the 500 just ranked, so 42 can only have come
        // from the file.
        EXPECT_EQ(controls->Label2->text(), "42");
        EXPECT_EQ(clockShown(), load.clock);
        EXPECT_EQ(controls->Timer.isEnabled(), load.runs);
        EXPECT_EQ(controls->Label1->text(), load.best);
    }
}

} // namespace
} // namespace zelvo::windows
