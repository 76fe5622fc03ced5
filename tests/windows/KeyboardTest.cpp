/*
 * Checks that the keyboard and screen readers reach what the mouse reaches. For the board, the
 * same swap is first made by clicks and its outcome recorded, then made again by keys or by
 * accessible presses and compared. The other tests send command keys to the main window and watch
 * the windows, dialogs, message boxes and pictures that answer. Pause and the end of the game come
 * up repeatedly, as the states in which the board must take no input.
 */
#include "ProgramFixture.h"

#include "BoardText.h"
#include "platform/ErrorBox.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QAccessible>

namespace zelvo::windows {
namespace {

using engine::Cell;
using platform::PictureControl;

class Keyboard : public ProgramTest {
protected:
    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window, which, modifiers);
    }

    // The swap board, with 20 seconds on the clock.
    void setUpSwap()
    {
        dealSwapBoard();
        controls->lblTime_S->setText("20");
    }

    // What a move changes, as one value: the board, the score, the seconds, whether a ball is
    // selected and whether the removal timer runs. The defaulted comparison covers all of these,
    // so a new member is compared without further code.
    struct Outcome {
        engine::Board board;
        QString score, seconds;
        bool selected, cycle;
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };
    Outcome outcome() const
    {
        return {window->game().board(), controls->Label2->text(), controls->lblTime_S->text(),
            window->game().isBallSelected(), controls->DelTimer.isEnabled()};
    }

    // What clicks on (4, 4), then on (5, 4) come to; then the swap is set up again.
    std::pair<Outcome, Outcome> outcomesOfClicks()
    {
        // Both ways of playing start from this same board and 20 seconds; otherwise their outcomes
        // could not be equal.
        setUpSwap();
        click(controls->CellImages[engine::cellIndex(4, 4)]);
        // Taken between the two clicks, so that the selection alone can be compared before the
        // swap changes the board.
        const Outcome selected = outcome();
        click(controls->CellImages[engine::cellIndex(5, 4)]);
        const Outcome swapped = outcome();
        setUpSwap();
        return {selected, swapped};
    }
};

TEST_F(Keyboard, ArrowsAndSpaceSelectAndSwapAsClicksDo)
{
    start();
    const auto [selectedByClick, swappedByClick] = outcomesOfClicks();
    // Without a run, the clicks would have started no removal, and equal outcomes would say little
    // about the swap.
    ASSERT_TRUE(swappedByClick.cycle) << "the swap made a run";

    key(Qt::Key_Down);
    ASSERT_EQ(window->cursorCell(), (Cell{0, 0})) << "the first arrow shows the cursor in the top left corner";
    EXPECT_TRUE(controls->imCursor->isVisible());
    // Four steps right and four down lead from (0, 0) to (4, 4), the ball that the clicks
    // selected.
    for (int step = 0; step < 4; ++step) {
        key(Qt::Key_Right);
        key(Qt::Key_Down);
    }
    key(Qt::Key_Space);
    EXPECT_EQ(outcome(), selectedByClick);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(outcome(), swappedByClick);
    // Cells are 47 pixels apart and the cursor's place for the first cell is (164, 131), so for
    // column 5, row 4 it stands at (399, 319).
    EXPECT_EQ(controls->imCursor->pos(), QPoint(164 + 47 * 5, 131 + 47 * 4));

    // It moves nowhere off the board, and the mouse on the board hides it.
    for (int step = 0; step < 9; ++step)
        key(Qt::Key_Right);
    // Nine steps right from column 5 would lead to 14; the cursor stops at the last column, 7, and
    // does not come round to the left side.
    EXPECT_EQ(window->cursorCell(), (Cell{7, 4}));
    // The swap left a removal under way. It is ended here so that the next click can select a
    // ball.
    window->game().abortRemovalCycle();
    click(controls->CellImages[engine::cellIndex(1, 1)]);
    EXPECT_FALSE(controls->imCursor->isVisible());
    key(Qt::Key_Left);
    // The arrow that brings the cursor back does not move it as well: Left from (1, 1) would
    // otherwise give (0, 1).
    EXPECT_EQ(window->cursorCell(), (Cell{1, 1})) << "it comes back on the selected ball";
}

// A screen reader finds the cell in the board's table by row and column and presses it.
TEST_F(Keyboard, ScreenReadersPressOnCellsSelectAndSwapAsClicksDo)
{
    start();
    const auto [selectedByClick, swappedByClick] = outcomesOfClicks();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* board = nullptr;
    // Takes the first child that is a table and stops there. The assertion after the loop covers
    // the case that there is none.
    for (int i = 0; i < root->childCount() && !board; ++i) {
        if (root->child(i)->role() == QAccessible::Table)
            board = root->child(i);
    }
    ASSERT_NE(board, nullptr);
    // The table is asked for row first, while Cell holds the column first: pressCell(4, 5) presses
    // Cell{5, 4}.
    const auto pressCell = [&](int row, int column) {
        QAccessibleInterface* cell = board->tableInterface()->cellAt(row, column);
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return cell;
    };
    const QAccessibleInterface* selected = pressCell(4, 4);
    EXPECT_EQ(outcome(), selectedByClick);
    EXPECT_TRUE(selected->state().selected && selected->state().animated) << "the selected ball bounces";
    EXPECT_TRUE(selected->state().focused) << "the cursor follows the press";
    pressCell(4, 5);
    EXPECT_EQ(outcome(), swappedByClick);
    EXPECT_EQ(window->cursorCell(), (Cell{5, 4}));

    // The pause hides the board but leaves its cells within reach of a screen reader, so the press
    // itself has to be refused.
    key(Qt::Key_P);
    pressCell(1, 1);
    EXPECT_FALSE(window->game().isBallSelected()) << "a hidden board takes no press";
}

TEST_F(Keyboard, PauseHidesTheCursorAndTheBoardTakesNoKeys)
{
    start();
    key(Qt::Key_Up);
    ASSERT_TRUE(controls->imCursor->isVisible());
    key(Qt::Key_P);
    ASSERT_TRUE(controls->imPause->isVisible());
    EXPECT_FALSE(controls->imCursor->isVisible());
    key(Qt::Key_Space);
    EXPECT_FALSE(window->game().isBallSelected());
    // The Pause key ends the pause that P began, so both keys work the same switch. The cursor
    // returns because it was showing before the pause.
    key(Qt::Key_Pause);
    EXPECT_FALSE(controls->imPause->isVisible());
    EXPECT_TRUE(controls->imCursor->isVisible());

    // A finished game cannot be paused by its key either.
    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    key(Qt::Key_P);
    EXPECT_FALSE(controls->imPause->isVisible());
}

// A click is a press and a release. When a pause comes between them the click must be dropped,
// whether the release falls within the pause or after it.
TEST_F(Keyboard, PressOnABallThatThePauseHidTakesNoClick)
{
    start();
    const PictureControl* ball = controls->CellImages[engine::cellIndex(3, 3)];
    const struct {
        const char* what;
        bool resumedBeforeRelease;
    } cases[] = {{"released while paused", false}, {"released after the resume", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears a selection that is already there, so that the check at the end of the case
        // speaks of this press alone.
        if (window->game().isBallSelected())
            window->game().StopBounce();
        press(ball);
        key(Qt::Key_P);
        ASSERT_TRUE(controls->imPause->isVisible());
        if (c.resumedBeforeRelease)
            key(Qt::Key_P);
        // The release is sent to the window at the ball's place, since in the first case the ball
        // itself is hidden by then.
        release(window, centre(ball));
        if (!c.resumedBeforeRelease)
            key(Qt::Key_P);
        EXPECT_FALSE(window->game().isBallSelected());
    }
}

TEST_F(Keyboard, EachCommandKeyDoesWhatItsButtonDoes)
{
    start();
    boxes.boxes.clear();

    // New Game asks first.
    for (const auto& [which, modifiers] :
        {std::pair{Qt::Key_F2, Qt::KeyboardModifiers()}, {Qt::Key_N, Qt::ControlModifier}}) {
        boxes.boxes.clear();
        key(which, modifiers);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Прервать текущую игру?");
    }

    // Each side window opens and closes with Escape or Enter as its buttons close it.
    const struct {
        Qt::Key which;
        Qt::KeyboardModifiers modifiers;
        SideWindow* opened;
        Qt::Key closing;
    } windows[] = {
        {Qt::Key_F4, {}, frmRecords, Qt::Key_Escape},
        {Qt::Key_F1, {}, frmHelp, Qt::Key_Return},
        {Qt::Key_F1, Qt::ShiftModifier, frmAbout, Qt::Key_Escape},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.opened->windowTitle().toStdString());
        bool shown = false;
        // Handed over before the key is sent, because the key press returns only after the side
        // window has closed. The flag shows that the expected window opened; without it a key that
        // did nothing would pass the later checks too.
        whenShown(w.opened, [&] {
            shown = true;
            QTest::keyClick(w.opened, w.closing);
        });
        key(w.which, w.modifiers);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(w.opened->isVisible());
        EXPECT_EQ(w.opened->modalResult(), 1);
    }

    // Load and save open their dialogs; a finished game cannot be saved.
    fileChoices = {std::nullopt, std::nullopt};
    // Two empty choices stand ready, one for each dialog. The requests are recorded in order, so
    // the first must be for opening and the second for saving.
    key(Qt::Key_O, Qt::ControlModifier);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(fileRequests.size(), 2u);
    EXPECT_EQ(fileRequests[0].purpose, platform::FileRequest::Purpose::Open);
    EXPECT_EQ(fileRequests[1].purpose, platform::FileRequest::Purpose::Save);
    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    key(Qt::Key_S, Qt::ControlModifier);
    // The count stays at 2, so the save key asked for no file once the game was over.
    EXPECT_EQ(fileRequests.size(), 2u);

    // Without the sound files the sound cannot be switched on.
    key(Qt::Key_S);
    EXPECT_FALSE(window->isSoundOn());

    // A finished game's New Game deals at once.
    boxes.boxes.clear();
    // The game was ended above for the save key, and F2 now finds it finished: no question comes
    // and the game-over picture goes.
    key(Qt::Key_F2);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(controls->imGameOver->isVisible());

    // Comes last, so that the steps before it work on a window that is not minimised.
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(Keyboard, LetterCommandsWorkOnTheirKeysInTheRussianLayout)
{
    start();
    boxes.boxes.clear();
    fileChoices = {std::nullopt, std::nullopt};
    // Checks the number of requests so far and the purpose of the latest, so the counts in the
    // table go up from case to case.
    const auto opened = [this](std::size_t count, platform::FileRequest::Purpose purpose) {
        return fileRequests.size() == count && fileRequests.back().purpose == purpose;
    };
    // With that layout active Qt names a letter key by its Russian capital; the window
    // takes the key as a command when it accepts it.
    const auto russianKey = [this](char16_t letter, Qt::KeyboardModifiers modifiers) {
        // Built by hand because the key code has to be the Russian letter itself. Qt numbers
        // letter keys by the Unicode value of their capital, so the cast gives the code that this
        // layout would send.
        QKeyEvent press(QEvent::KeyPress, static_cast<Qt::Key>(letter), modifiers, QString(QChar(letter)));
        // Delivered at once and not queued, so the event may live on the stack and its acceptance
        // can be read on the next line.
        QApplication::sendEvent(window, &press);
        return press.isAccepted();
    };
    // The order matters: the second case undoes the pause of the first, and the save case expects
    // the open request before it. For the last two only the acceptance of the key is checked.
    const struct {
        const char* what;
        char16_t letter;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
    } cases[] = {
        {"P pauses", u'З', {}, [this] { return controls->imPause->isVisible(); }},
        {"P resumes", u'З', {}, [this] { return !controls->imPause->isVisible(); }},
        {"Ctrl+N asks first", u'Т', Qt::ControlModifier, [this] { return boxes.boxes.size() == 1; }},
        {"Ctrl+O opens", u'Щ', Qt::ControlModifier, [&] { return opened(1, platform::FileRequest::Purpose::Open); }},
        {"Ctrl+S saves", u'Ы', Qt::ControlModifier, [&] { return opened(2, platform::FileRequest::Purpose::Save); }},
        {"Ctrl+M minimises", u'Ь', Qt::ControlModifier, [this] { return window->isMinimized(); }},
        // The sound switch cannot turn on without the sound files, and the end of the
        // program cannot be seen from inside it.
        {"S", u'Ы', {}, [] { return true; }},
        {"Ctrl+Q", u'Й', Qt::ControlModifier, [] { return true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(russianKey(c.letter, c.modifiers));
        EXPECT_TRUE(c.done());
    }
}

TEST_F(Keyboard, SwitchesWorkedByKeyShowTheHoverLookOnlyUnderThePointer)
{
    if (!platform::WavePlayer::hasOutput())
        GTEST_SKIP() << "no audio output on this machine";
    putSounds(SoundFiles);
    start();
    const struct {
        const char* what;
        bool pointerOnSwitch;
    } cases[] = {{"pointer elsewhere", false}, {"pointer on the switch", true}};
    // A pass ends with the game running and the sound off, as it began, so the second case starts
    // from the same state as the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(window, {20, 450});
        key(Qt::Key_P);
        // The pointer moves onto the switch while the game is paused, so the key changes the
        // picture under a resting pointer. The hover look must then be there without a further
        // move.
        if (c.pointerOnSwitch)
            moveOver(controls->imMPause3);
        key(Qt::Key_P);
        EXPECT_EQ(controls->imMPause1->isVisible(), c.pointerOnSwitch) << "after the resume";

        // Takes the pointer off the pause switch, so that the sound switch too is tested with a
        // fresh arrival or with none.
        moveTo(window, {20, 450});
        key(Qt::Key_S);
        ASSERT_TRUE(window->isSoundOn());
        if (c.pointerOnSwitch)
            moveOver(controls->imMSound3);
        key(Qt::Key_S);
        EXPECT_EQ(controls->imMSound1->isVisible(), c.pointerOnSwitch) << "after switching the sound off";
    }
}

TEST_F(Keyboard, CursorHidesWhenTheGameEndsAndDoesNotMoveOnTheFinishedBoard)
{
    start();
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    ASSERT_TRUE(controls->imCursor->isVisible());
    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    EXPECT_FALSE(controls->imCursor->isVisible());
    // The place is kept because a hidden cursor could still be moved unseen by the arrow that
    // follows.
    const QPoint place = controls->imCursor->pos();
    key(Qt::Key_Right);
    EXPECT_FALSE(controls->imCursor->isVisible());
    EXPECT_EQ(controls->imCursor->pos(), place);

    // F2 deals at once on a finished game, so no question stands between the two keys.
    key(Qt::Key_F2);
    key(Qt::Key_Down);
    EXPECT_TRUE(controls->imCursor->isVisible()) << "the next game shows it again";
}

TEST_F(Keyboard, TheSoundKeyTurnsTheSoundBothWays)
{
    if (!platform::WavePlayer::hasOutput())
        GTEST_SKIP() << "no audio output on this machine";
    putSounds(SoundFiles);
    start();
    key(Qt::Key_S);
    EXPECT_TRUE(window->isSoundOn());
    // The click is heard although the sound was off until this key, as the switch's own click
    // follows a rule of its own.
    EXPECT_TRUE(window->sounds().MediaPlayer2.isPlaying()) << "the switch's click";
    key(Qt::Key_S);
    EXPECT_FALSE(window->isSoundOn());
}

TEST_F(Keyboard, ScreenReadersFindEveryControlByName)
{
    start();
    // Keyed by name, so cells with balls of one colour share an entry and a later control replaces
    // an earlier one of the same name.
    QMap<QString, QAccessible::Role> found;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    // A std::function and not a plain lambda, because it calls itself by name to go down through
    // the children.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            found.insert(child->text(QAccessible::Name), child->role());
            walk(child);
        }
    };
    walk(root);
    // The ball's number on the board picks its colour name, so the list must stand in the order of
    // the ball numbers, 0 to 7.
    const int colour = window->game().board()[engine::cellIndex(2, 4)];
    const QString colours[] = {"оранжевый", "розовый", "синий", "красный", "голубой", "фиолетовый", "белый", "зелёный"};
    const struct {
        QString name;
        QAccessible::Role role;
    } expected[] = {
        {"Новая игра", QAccessible::Button},
        {"Рекорды", QAccessible::Button},
        {"Помощь", QAccessible::Button},
        {"Об игре", QAccessible::Button},
        {"Свернуть", QAccessible::Button},
        {"Выход", QAccessible::Button},
        {"Пауза", QAccessible::CheckBox},
        {"Звук", QAccessible::CheckBox},
        {"Загрузить игру", QAccessible::Button},
        {"Сохранить игру", QAccessible::Button},
        {colours[colour], QAccessible::Cell},
        {"Очки: " + controls->Label2->text(), QAccessible::StaticText},
        {"Секунды: " + controls->lblTime_S->text(), QAccessible::StaticText},
        {"Лучший результат: Неизвестный  -  405", QAccessible::StaticText},
    };
    for (const auto& e : expected) {
        // Asked before the role is read, since value() gives a default role for a name that is not
        // there and the message would mislead.
        ASSERT_TRUE(found.contains(e.name)) << e.name.toStdString();
        EXPECT_EQ(found.value(e.name), e.role) << e.name.toStdString();
    }
}

} // namespace
} // namespace zelvo::windows
