/*
 * Drives saving and loading through the main window's buttons and checks both the files on disk
 * and what the window shows afterwards. A test queues the answer of the file dialog, hovers and
 * clicks a button, and the fixture's dialog sink hands that answer to the program. What a load or
 * save may have changed is judged by taking a snapshot of the game before and after and comparing
 * the two. Files are read, damaged and written back as lists of lines, so the tests rest on fixed
 * line indexes: 428 lines, with a 68-line copy of the game at index 0 and another at index 360.
 */
#include "ProgramFixture.h"
#include "platform/ErrorBox.h"
#include "storage/LineList.h"

#include <QStringDecoder>

#include <sys/stat.h>

namespace zelvo::windows {
namespace {

using platform::PictureControl;

// What a saved game changes, taken together so that a test can see that nothing did.
struct GameState {
    // The texts are compared as the labels show them, so a change in padding counts as a change,
    // not just a change in value.
    QString score, clock;
    engine::Board board;
    bool over, paused, clockRuns, saveEnabled;
    // The defaulted comparison covers every member, so a field added here is at once checked by
    // each test that compares two states.
    friend bool operator==(const GameState&, const GameState&) = default;
};

class SavedGames : public ProgramTest {
protected:
    // Asks isHidden() and not isVisible() for the two signs, because a widget counts as invisible
    // whenever its window is, while isHidden() tells only whether the widget itself was hidden.
    GameState state() const
    {
        return {controls->Label2->text(),
            controls->lblTime_H->text() + ":" + controls->lblTime_M->text() + ":" + controls->lblTime_S->text(),
            window->game().board(), !controls->imGameOver->isHidden(), !controls->imPause->isHidden(),
            controls->Timer.isEnabled(), controls->imMSave2->isEnabled()};
    }

    // The answer has to be queued before the click, since the dialog sink takes it from the front
    // of the queue while the click is being handled and fails the test when the queue is empty.
    // Hovering over imMSave2 brings up imMSave1, which then takes the click. If no dialog opens,
    // the answer stays queued and would go to the next one.
    void save(const std::optional<QString>& path)
    {
        fileChoices.push_back(path);
        moveOverBackground();
        moveOver(controls->imMSave2);
        click(controls->imMSave1);
    }

    void load(const std::optional<QString>& path)
    {
        fileChoices.push_back(path);
        moveOverBackground();
        moveOver(controls->imMLoad2);
        click(controls->imMLoad1);
    }

    // Reads through the program's own LineList, so line endings are already stripped; a test that
    // cares about the bytes has to open the file itself.
    QStringList fileLines(const QString& path) const
    {
        storage::LineList lines;
        lines.loadFromFile(path);
        return lines.lines();
    }

    // Saves to disk directly, without the window, so the list the program keeps for its next save
    // is not touched.
    void writeLines(const QString& path, const QStringList& lines) const
    {
        storage::LineList list;
        for (const QString& line : lines)
            list.append(line);
        list.saveToFile(path);
    }

    // Away from every button, so that the next move over one is a move.
    void moveOverBackground() { moveTo(window, {20, 450}); }

    // Hovers first and then clicks the picture that takes the press, as save() and load() do, but
    // queues no answer because no dialog is expected.
    void pause()
    {
        moveOverBackground();
        moveOver(controls->imMPause2);
        click(controls->imMPause1);
    }

    QString file(const QString& name) const { return folder.filePath(name); }
};

TEST_F(SavedGames, SaveThenLoadGivesBackScoreClockTextsAndBoard)
{
    start();
    controls->Label2->setText("1234");
    // Minutes other than those of a fresh game, so that a load that left the clock alone would be
    // noticed.
    controls->lblTime_M->setText("05");
    const GameState saved = state();
    save(file("game.zlv"));
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].purpose, platform::FileRequest::Purpose::Save);
    EXPECT_EQ(fileRequests[0].folder, folder.path());
    EXPECT_EQ(fileRequests[0].filters, QStringList({"Zelvo Files (*.zlv)", "All Files (*)"}));
    EXPECT_EQ(fileRequests[0].defaultSuffix, "zlv");
    EXPECT_TRUE(controls->Timer.isEnabled()) << "the clock runs again after the save";

    const QByteArray bytes = [&] {
        QFile f(file("game.zlv"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // As many line ends as lines: the last line is terminated too.
    EXPECT_EQ(bytes.count("\r\n"), 428);

    // Score and board are replaced first; otherwise a load that did nothing would pass the
    // comparisons below.
    controls->Label2->setText("1");
    window->game().StartNewGame();
    load(file("game.zlv"));
    EXPECT_EQ(fileRequests[1].filters, QStringList({"Zelvo Files (*.zlv)"}));
    EXPECT_EQ(state().score, saved.score);
    // With two-digit hours the first six characters are hours and minutes with their colons,
    // "00:05:" for example; the seconds are left out of the comparison.
    EXPECT_EQ(state().clock.left(6), saved.clock.left(6));
    EXPECT_EQ(state().board, saved.board);
    // The board in memory and the pictures on the cells are separate, so each cell's picture is
    // matched against the ball of its saved colour.
    for (int index = 0; index < engine::CellCount; ++index)
        EXPECT_EQ(
            controls->CellImages[index]->picture().cacheKey(), controls->BallImages[saved.board[index]].cacheKey());
    EXPECT_TRUE(boxes.boxes.size() <= 1) << "at most the sound warning";
}

TEST_F(SavedGames, OnlyTheSecondCopyIsReadAndOtherLinesReachTheNextSave)
{
    start();
    save(file("original.zlv"));
    QStringList lines = fileLines(file("original.zlv"));
    // Indexes 0 to 67 are the whole first copy. "changed" is no number, so the load below could
    // not succeed if it read any value from here.
    for (int line = 0; line < 68; ++line)
        lines[line] = "changed";
    // Index 100 lies between the two copies, which end at 67 and begin at 360, and the extra line
    // becomes index 428, just past the second copy.
    lines[100] = "a note in the middle";
    lines << "an extra line";
    writeLines(file("edited.zlv"), lines);

    load(file("edited.zlv"));
    EXPECT_EQ(window->game().board(), [&] {
        engine::Board board{};
        for (int cell = 0; cell < engine::CellCount; ++cell)
            board[cell] = lines[364 + cell].toInt();
        return board;
    }());
    save(file("again.zlv"));
    const QStringList again = fileLines(file("again.zlv"));
    EXPECT_EQ(again.size(), 429);
    EXPECT_EQ(again[100], "a note in the middle");
    EXPECT_EQ(again[428], "an extra line");
    EXPECT_EQ(again.mid(0, 68), lines.mid(360, 68)) << "both copies written anew";
}

TEST_F(SavedGames, RefusedFileChangesNothing)
{
    start();
    save(file("good.zlv"));
    const QStringList good = fileLines(file("good.zlv"));
    // Returns a copy of the good file with one line replaced, so that each case fails for a single
    // reason.
    const auto damaged = [&](int line, const QString& text) {
        QStringList lines = good;
        lines[line] = text;
        return lines;
    };
    const struct {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"too short", good.mid(0, 427)},
        {"colour 8", damaged(364, "8")},
        {"colour -1", damaged(400, "-1")},
        {"text in a board line", damaged(427, "blue")},
        {"text in the score", damaged(360, "lots")},
        {"seconds 60", damaged(363, "60")},
    };
    // The damaged files hold nearly the same score and board as the window, so a load that went
    // halfway could go unseen. A finished game makes it show: a load that goes through hides the
    // sign, starts the clock and enables saving.
    window->game().EnterGameOver(engine::Ending::NoMoves);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines(file("bad.zlv"), c.lines);
        // Also drops any box that ending the game brought up, so the single box expected below
        // belongs to this load.
        boxes.boxes.clear();
        const GameState before = state();
        load(file("bad.zlv"));
        EXPECT_EQ(state(), before);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith("Файл " + file("bad.zlv") + " не является сохранённой игрой Zelvo"))
            << boxes.boxes[0].text.toStdString();
    }
    // Nothing of the refused files reached the list that the next save writes.
    playOn();
    save(file("after.zlv"));
    EXPECT_EQ(fileLines(file("after.zlv")).size(), 428);
}

TEST_F(SavedGames, PipeOrHugeFileIsRefusedNamingItAndALongLineIsQuotedShort)
{
    start();
    save(file("good.zlv"));
    QStringList longLine = fileLines(file("good.zlv"));
    // A million characters stay well under the size limit, so this file is read and refused for
    // its content, not for its size.
    longLine[400] = QString(1'000'000, '5');
    writeLines(file("long.zlv"), longLine);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a load
    // that simply opened it would hang the test. The link to it checks that the target is what
    // gets examined.
    ASSERT_EQ(::mkfifo(file("pipe.zlv").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(file("pipe.zlv"), file("link.zlv")));
    {
        QFile huge(file("huge.zlv"));
        // One byte over the limit, the smallest size that must be refused; resize() sets the
        // length without the test having to write the data.
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(storage::LineList::MaxFileBytes + 1));
    }
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {file("pipe.zlv"), "Cannot open file " + file("pipe.zlv") + "."},
        {file("link.zlv"), "Cannot open file " + file("link.zlv") + "."},
        {file("huge.zlv"), "Файл " + file("huge.zlv") + " слишком велик: больше 16 МБ."},
        {file("long.zlv"),
            "Файл " + file("long.zlv") + " не является сохранённой игрой Zelvo: в строке 401 записано «"
                + QString(40, '5') + "…», а должно быть число от 0 до 7."},
        // Read no further than the size it shows, as /proc/kmsg, which never answers, must be.
        {"/proc/self/status",
            "Файл /proc/self/status не является сохранённой игрой Zelvo: строк в нём 0, а должно быть 428."},
    };
    // With the clock stopped beforehand, the comparison below also shows that a refused load does
    // not start it.
    stopClock();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        boxes.boxes.clear();
        const GameState before = state();
        load(c.path);
        EXPECT_EQ(state(), before);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.message);
    }
}

TEST_F(SavedGames, SaveOrLoadRemovesWhatKilledSavesLeftInItsFolderAndNothingElse)
{
    // The target of the link planted below. It has to outlive both passes with its content
    // unchanged.
    const QString victim = file("victim.txt");
    const auto regular = [](const QString& path) {
        QFile made(path);
        return made.open(QIODevice::WriteOnly) && made.write("left") == 4;
    };
    // Each row is a name, how to create it and whether it must be gone afterwards. The removed
    // ones end in exactly ".zelvo-unfinished", in that case, with something before it:
    // ".hidden.zelvo-unfinished" goes, while the bare ".zelvo-unfinished" stays.
    const struct {
        QString name;
        std::function<bool(const QString& path)> make;
        bool removed;
    } cases[] = {
        {"game.zlv.zelvo-unfinished", regular, true},
        {"another.zlv.zelvo-unfinished", regular, true},
        {".hidden.zelvo-unfinished", regular, true},
        {"options.dat.zelvo-unfinished", regular, true},
        // The player's own files, whatever they look like.
        {"game.zlv.zelvo-unfinished.old", regular, false},
        {"game.zlv.ZELVO-UNFINISHED", regular, false},
        {"game.zlv.zelvo-unfinishe", regular, false},
        {".zelvo-unfinished", regular, false},
        // Nothing but regular files, and only in the folder itself.
        {"link.zlv.zelvo-unfinished", [&](const QString& path) { return QFile::link(victim, path); }, false},
        {"folder.zlv.zelvo-unfinished", [](const QString& path) { return QDir().mkdir(path); }, false},
        {"pipe.zlv.zelvo-unfinished",
            [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, false},
        {"inner/game.zlv.zelvo-unfinished", regular, false},
    };
    start();
    ASSERT_TRUE(regular(victim));
    for (const bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "a save" : "a load");
        // Each pass has a folder of its own, so what the first one left behind cannot get in the
        // way of creating the same names again.
        const QString games = file(saving ? "saved" : "loaded");
        ASSERT_TRUE(QDir().mkpath(games + "/inner"));
        const QString game = games + "/game.zlv";
        // The game to load must be saved before the leftovers are planted, because that save would
        // itself remove them and the load would have nothing left to prove.
        if (!saving)
            save(game);
        for (const auto& c : cases)
            ASSERT_TRUE(c.make(games + "/" + c.name)) << c.name.toStdString();
        boxes.boxes.clear();
        saving ? save(game) : load(game);
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
        for (const auto& c : cases) {
            const QFileInfo left(games + "/" + c.name);
            // Exactly one of the two must hold: the entry is still there, or it was meant to be
            // removed. exists() follows links, so isSymLink() is asked as well to count a link
            // whose target is gone.
            EXPECT_NE(left.exists() || left.isSymLink(), c.removed) << c.name.toStdString();
        }
        EXPECT_EQ(fileLines(game).size(), 428);
    }
    EXPECT_EQ(fileLines(victim), QStringList{"left"}) << "what a link named is left as it was";
}

TEST_F(SavedGames, SaveOverWhatIsNoUnfinishedFileFailsAndFollowsNoLink)
{
    const QString victim = file("victim.txt");
    {
        QFile made(victim);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write("kept\r\n") == 6);
    }
    // A save to game.zlv goes by way of this name. A link waiting there would lead the write into
    // victim.txt if it were followed.
    ASSERT_TRUE(QFile::link(victim, file("game.zlv.zelvo-unfinished")));
    start();
    boxes.boxes.clear();
    save(file("game.zlv"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Cannot create file " + file("game.zlv") + ".");
    EXPECT_FALSE(QFileInfo::exists(file("game.zlv"))) << "nothing saved";
    EXPECT_EQ(QFileInfo(file("game.zlv.zelvo-unfinished")).symLinkTarget(), victim) << "the link stays";
    EXPECT_EQ(fileLines(victim), QStringList{"kept"}) << "and what it names is not written";
}

TEST_F(SavedGames, ClockStaysAsItWasWhenADialogIsCancelledOrAFileIsMissing)
{
    start();
    const struct {
        const char* what;
        bool paused;
        bool loading;
        std::optional<QString> choice;
    } cases[] = {
        {"load cancelled", false, true, std::nullopt}, {"load cancelled while paused", true, true, std::nullopt},
        {"save cancelled", false, false, std::nullopt}, {"save cancelled while paused", true, false, std::nullopt},
        {"missing file", false, true, QString("/nowhere/game.zlv")},
        {"save into a missing folder", false, false, QString("/nowhere/game.zlv")},
        {"save while paused", true, false, QString("paused.zlv")}, // relative to the start-up folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pause carries over from one case to the next, so the button is clicked only when the
        // wanted state differs from the present one: imMPause1 to pause, imMPause3 to go on.
        if (c.paused != !controls->imPause->isHidden())
            c.paused ? pause() : click(controls->imMPause3);
        const GameState before = state();
        // Makes sure the case starts as its name says; otherwise an unchanged state would prove
        // nothing about the clock.
        ASSERT_EQ(before.clockRuns, !c.paused);
        c.loading ? load(c.choice) : save(c.choice);
        EXPECT_EQ(state(), before);
    }
    // The boxes are never cleared in the loop, so the messages of all cases are gathered here and
    // searched for the two failures.
    const QStringList texts = [&] {
        QStringList t;
        for (const auto& box : boxes.boxes)
            t << box.text;
        return t;
    }();
    EXPECT_TRUE(texts.contains("Cannot open file /nowhere/game.zlv."));
    EXPECT_TRUE(texts.contains("Cannot create file /nowhere/game.zlv."));
    EXPECT_TRUE(QFile::exists(file("paused.zlv")));
}

TEST_F(SavedGames, GameThatEndsUnderADialogKeepsItsClockStopped)
{
    start();
    save(file("good.zlv"));
    writeLines(file("bad.zlv"), {"not a saved game"});
    // A load that succeeds is not among the cases, since it replaces the finished game and rightly
    // starts the clock again.
    const struct {
        const char* what;
        bool loading;
        std::optional<QString> choice;
    } cases[] = {
        {"load cancelled", true, std::nullopt},
        {"load of a refused file", true, file("bad.zlv")},
        {"load of a missing file", true, file("missing.zlv")},
        {"save cancelled", false, std::nullopt},
        {"save completed", false, file("saved.zlv")},
        {"save into a missing folder", false, QString("/nowhere/game.zlv")},
    };
    // A removal cycle running on under the dialog finds no move left.
    duringDialog = [this] { platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); }); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended the game, so it is set going again; the clock then runs when the
        // dialog opens, and wrongly restoring that afterwards would show.
        playOn();
        c.loading ? load(c.choice) : save(c.choice);
        EXPECT_TRUE(controls->imGameOver->isVisible());
        EXPECT_FALSE(controls->Timer.isEnabled());
    }
}

TEST_F(SavedGames, SaveCompletedAfterTheGameEndedUnderItsDialogWritesNothingAndSaysWhy)
{
    start();
    writeLines(file("older.zlv"), {"a game saved before"});
    // The last removal cycle of the game finds no move left: the game is ranked under the dialog.
    duringDialog = [this] { platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); }); };
    // One name is free and the other taken, so the checks at the end cover both creating a file
    // and overwriting one.
    for (const QString& name : {QString("new.zlv"), QString("older.zlv")}) {
        SCOPED_TRACE(name.toStdString());
        playOn();
        boxes.boxes.clear();
        save(file(name));
        ASSERT_TRUE(controls->imGameOver->isVisible());
        // After the game-over sound's own message, in this folder without sounds.
        ASSERT_FALSE(boxes.boxes.empty());
        // The last box is the one compared, as ending the game may have put its own before it.
        EXPECT_EQ(
            boxes.boxes.back().text, "Игра окончилась, пока было открыто окно сохранения, поэтому она не сохранена.");
        EXPECT_EQ(boxes.boxes.back().icon, platform::MessageIcon::Information);
    }
    EXPECT_FALSE(QFile::exists(file("new.zlv")));
    EXPECT_EQ(fileLines(file("older.zlv")), QStringList({"a game saved before"}));
}

TEST_F(SavedGames, FinishedGameCannotBeSavedWhateverTheButtonShows)
{
    start();
    moveOverBackground();
    moveOver(controls->imMSave2);
    ASSERT_TRUE(controls->imMSave1->isVisible());
    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    EXPECT_FALSE(controls->imMSave1->isVisible()) << "the save button rests in its disabled look";
    EXPECT_FALSE(controls->imMSave2->isEnabled());
    // No answer is queued, so a dialog opened by this click would fail the test in the sink as
    // well as in the check of fileRequests at the end.
    click(controls->imMSave1);

    // A press taken just before the end releases after it.
    playOn();
    moveOverBackground();
    moveOver(controls->imMSave2);
    press(controls->imMSave1);
    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    // Sent to the window at the button's place, to finish the press begun while the game was still
    // on.
    release(window, centre(controls->imMSave1));
    EXPECT_TRUE(fileRequests.empty()) << "a save dialog opened on a finished game";
}

TEST_F(SavedGames, LoadEndsAGameOverAndRunsTheClockButKeepsAPause)
{
    start();
    save(file("game.zlv"));

    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    ASSERT_FALSE(controls->Timer.isEnabled());
    load(file("game.zlv"));
    EXPECT_TRUE(controls->imGameOver->isHidden());
    EXPECT_TRUE(controls->imMSave2->isEnabled());
    EXPECT_TRUE(controls->Timer.isEnabled());

    // The game now runs again after the load, so this pause is a fresh one and the second load
    // meets a paused game.
    pause();
    load(file("game.zlv"));
    EXPECT_FALSE(controls->imPause->isHidden());
    EXPECT_FALSE(controls->Timer.isEnabled());
    // The load puts new balls on the board, yet the cells must stay hidden while the pause lasts.
    for (const PictureControl* cell : controls->CellImages)
        EXPECT_TRUE(cell->isHidden());
}

TEST_F(SavedGames, LoadDuringARemovalCycleEndsItAndShowsExactlyTheFile)
{
    start();
    save(file("game.zlv"));
    const engine::Board saved = window->game().board();

    engine::Board withRun = saved;
    // Three neighbours of one colour in row 7, columns 0 to 2, make a run for FindMatches() to
    // find.
    for (int column = 0; column < 3; ++column)
        withRun[engine::cellIndex(column, 7)] = 5;
    window->game().setBoard(withRun);
    ASSERT_GT(window->game().FindMatches(), 0);
    const QString score = controls->Label2->text();
    // Runs the phases by hand, without moving game time on, so the load arrives in the middle of
    // the cycle.
    for (int tick = 0; tick < 4; ++tick)
        window->game().runRemovalPhase();

    load(file("game.zlv"));
    EXPECT_FALSE(controls->DelTimer.isEnabled());
    EXPECT_EQ(window->game().board(), saved);
    for (const PictureControl* cell : controls->CellImages) {
        EXPECT_FALSE(cell->isHidden());
        // A cell caught partway through the cycle must be back at its full size as well as
        // visible.
        EXPECT_EQ(cell->size(), QSize(33, 33));
    }
    // Gives a cycle that was still going the time to tick; the board staying equal to the file
    // shows that it really ended.
    gameTime.advance(300);
    EXPECT_EQ(window->game().board(), saved) << "nothing more is cleared";
}

} // namespace
} // namespace zelvo::windows
