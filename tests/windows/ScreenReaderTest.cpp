#include "ProgramFixture.h"

#include "platform/ErrorBox.h"
#include "windows/KeyTable.h"
#include "windows/LayoutControls.h"
#include "windows/unAbout.h"
#include "windows/unHelp.h"
#include "windows/unRecords.h"
#include "windows/un_Dialog.h"

#include <QAccessible>

namespace zelvo::windows {
namespace {

// What a screen reader finds of the program, asked through Qt's accessibility interfaces.
class ScreenReader : public ProgramTest {
protected:
    // Compares the accessible names of the direct children and returns the first match. With no
    // match it records a test failure and returns null.
    static QAccessibleInterface* part(QWidget* window, const QString& name)
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->text(QAccessible::Name) == name)
                return root->child(i);
        }
        ADD_FAILURE() << "no part named " << name.toStdString();
        return nullptr;
    }

    // The name of the main window's part in the focus, or "" when none is.
    QString focused() const
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->state().focused)
                return root->child(i)->text(QAccessible::Name);
        }
        // The tests read this empty answer as the focus being on the board.
        return {};
    }

    // Whether the last words said hold the focus, which makes a screen reader say them at once.
    bool saidAtOnce() const
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* bar = root->child(i);
            for (int j = 0; bar->role() == QAccessible::StatusBar && j < bar->childCount(); ++j) {
                if (!bar->child(j)->state().invisible)
                    return bar->child(j)->state().focused;
            }
        }
        return false;
    }

    void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window, which, modifiers);
    }
};

TEST_F(ScreenReader, TabGoesThroughTheCommandsThatActAndTheKeysPressTheOneInFocus)
{
    start();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Новая игра");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "") << "before the first command: the board";
    for (int step = 0; step < 5; ++step)
        key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Пауза");
    key(Qt::Key_Space);
    EXPECT_TRUE(controls->imPause->isVisible());
    EXPECT_TRUE(part(window, "Пауза")->state().checked);
    key(Qt::Key_Return);
    EXPECT_FALSE(controls->imPause->isVisible());
    EXPECT_FALSE(part(window, "Пауза")->state().checked);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), "") << "an arrow takes the focus back to the board";
    EXPECT_EQ(window->cursorCell(), (engine::Cell{0, 0}));

    // The save button does not act on a finished game, and Tab passes it by.
    platform::guarded([this] { window->game().EnterGameOver(engine::Ending::NoMoves); });
    QStringList order;
    for (int step = 0; step < 10; ++step) {
        key(Qt::Key_Tab);
        order << focused();
    }
    EXPECT_EQ(order,
        QStringList({"Новая игра", "Рекорды", "Помощь", "Об игре", "Пауза", "Звук", "Загрузить игру", "Свернуть",
            "Выход", ""}));
    EXPECT_TRUE(part(window, "Сохранить игру")->state().disabled);
    EXPECT_TRUE(part(window, "Сохранить игру")->actionInterface()->actionNames().isEmpty());
}

TEST_F(ScreenReader, SideWindowsGoByTheirTitlesAndTheirButtonsCloseThemWhenPressed)
{
    start();
    const struct {
        SideWindow* window;
        QString title;
        QString caption;
        QString closing;
    } cases[] = {
        {frmHelp, "Помощь", "frmHelp", "Закрыть"},
        {frmAbout, "Об игре", "frmAbout", "Вернуться в игру"},
        {frmRecords, "Рекорды", "frmRecords", "Закрыть"},
        {frmDialog, "Новый рекорд", "Вы установили новый рекорд!!!", "Закрыть"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(c.window);
        EXPECT_EQ(shown->text(QAccessible::Name), c.title);
        EXPECT_EQ(shown->role(), QAccessible::Dialog);
        EXPECT_EQ(c.window->windowTitle(), c.caption) << "the caption stays as it was";
        whenShown(c.window,
            [&] { part(c.window, c.closing)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
        // showModal() returns once the button's action has closed the window, so the callback
        // above has to be in place first.
        EXPECT_EQ(c.window->showModal(), 1);
    }
}

// A screen reader speaks a window's texts as it opens, and goes through a list one item
// at a time. The help's rules are its first text, its one text beside the buttons, so
// that the opening says them alone; its keys are a list under them, one entry of the key
// table to an item in the table's order, each "keys — action" and each below the one
// before, where the picture draws it, so that a review line by line reads no two entries
// as one line nor out of turn.
TEST_F(ScreenReader, TheHelpSaysItsRulesAndListsItsKeysOneAfterAnother)
{
    start();
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(frmHelp);
    QStringList texts;
    QAccessibleInterface* keys = nullptr;
    for (int i = 0; i < help->childCount(); ++i) {
        if (help->child(i)->role() == QAccessible::StaticText)
            texts << help->child(i)->text(QAccessible::Name);
        if (help->child(i)->role() == QAccessible::List)
            keys = help->child(i);
    }
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(help->child(0)->text(QAccessible::Name), texts.front()) << "the rules come first";
    EXPECT_TRUE(texts.front().startsWith("Наберите побольше очков")) << texts.front().toStdString();
    EXPECT_TRUE(texts.front().endsWith("Подсказка стоит 3 очка.")) << texts.front().toStdString();

    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->text(QAccessible::Name), "Клавиши");
    QStringList items;
    QList<QRect> places;
    for (int i = 0; i < keys->childCount(); ++i) {
        QAccessibleInterface* item = keys->child(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent()->object(), keys->object());
        EXPECT_EQ(keys->indexOfChild(item), i);
        items << item->text(QAccessible::Name);
        places << item->rect();
    }
    ASSERT_EQ(items.size(), qsizetype(KeyTable.size()) + 1) << items.join(u'|').toStdString();
    EXPECT_EQ(items.mid(0, 3),
        QStringList({"Стрелки — курсор", "Пробел, Enter — как щелчок по шарику", "H — подсказка, −3 очка"}));
    for (std::size_t entry = 0; entry < KeyTable.size(); ++entry)
        EXPECT_TRUE(items[qsizetype(entry)].startsWith(translatedText(KeyTable[entry].russian.keys) + " — "))
            << items[qsizetype(entry)].toStdString();
    EXPECT_EQ(items.back(), QString::fromStdString(preferenceKeys()) + " — настройки, игра их помнит");

    const QRect rules = help->child(0)->rect();
    EXPECT_TRUE(keys->rect().contains(places.front()) && keys->rect().contains(places.back()));
    for (qsizetype item = 0; item < places.size(); ++item) {
        SCOPED_TRACE(items[item].toStdString());
        EXPECT_GE(places[item].top(), item == 0 ? rules.bottom() + 1 : places[item - 1].bottom() + 1)
            << "below the text before it";
    }
}

// The arrows, Home and End bring a screen reader to the help's keys one entry at a time,
// each with the focus; Tab leaves the list for the buttons, and each showing starts anew.
TEST_F(ScreenReader, TheArrowsGoThroughTheHelpsKeysOneEntryAtATime)
{
    start();
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(frmHelp);
    QAccessibleInterface* keys = nullptr;
    for (int i = 0; i < help->childCount() && !keys; ++i) {
        if (help->child(i)->role() == QAccessible::List)
            keys = help->child(i);
    }
    ASSERT_NE(keys, nullptr);
    const int last = keys->childCount() - 1;
    // The entry with the focus, -1 for none.
    const auto current = [keys] {
        for (int i = 0; i < keys->childCount(); ++i) {
            if (keys->child(i)->state().focused)
                return i;
        }
        return -1;
    };
    const auto press = [](Qt::Key which) { QTest::keyClick(frmHelp, which); };
    std::vector<int> seen;
    whenShown(frmHelp, [&] {
        seen.push_back(current());
        for (const Qt::Key which :
            {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_Home}) {
            press(which);
            seen.push_back(current());
        }
        press(Qt::Key_Tab);
        seen.push_back(current());
        press(Qt::Key_Down);
        seen.push_back(current());
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(frmHelp->showModal(), 1);
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 1, 0, 0, last, last, 0, -1, 0}));
    EXPECT_EQ(current(), -1) << "a hidden window's list keeps no entry for the next showing";
}

// The warnings and the end are alerts: the words that show hold the focus, which a
// screen reader takes at once; what a key asks waits its turn.
TEST_F(ScreenReader, TheLastSecondsTheKeyAndARankingAreSaid)
{
    start();
    stopClock();
    const struct {
        const char* before;
        QString said;
    } ticks[] = {{"11", "10 секунд"}, {"06", "5 секунд"}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.before);
        controls->lblTime_S->setText(tick.before);
        window->TimerTimer();
        EXPECT_EQ(lastSaid(), tick.said);
        EXPECT_TRUE(saidAtOnce());
    }
    controls->lblTime_M->setText("02");
    key(Qt::Key_T);
    EXPECT_EQ(lastSaid(), "Осталось 2 минуты 5 секунд.");
    EXPECT_FALSE(saidAtOnce());

    controls->Label2->setText("405");
    whenShown(frmDialog, [] { QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return); });
    ASSERT_TRUE(frmRecords->CheckNewRecord());
    EXPECT_EQ(lastSaid(), "Новый рекорд: 2 место из 9.");
    EXPECT_TRUE(saidAtOnce());

    // A score that misses the table, which asks no name.
    controls->Label2->setText("1");
    showClock("00", "00", "01");
    window->TimerTimer();
    EXPECT_EQ(lastSaid(), "Время вышло. 1 очко.");
    EXPECT_TRUE(saidAtOnce());
}

// An alert holds the focus until the cursor is told as the focus again: an arrow shows it
// or moves it, or Tab comes back to the board.
TEST_F(ScreenReader, TheBoardTakesTheFocusBackFromAnAlert)
{
    start();
    dealSwapBoard();
    const struct {
        const char* what;
        std::vector<Qt::Key> keys;
    } cases[] = {{"the cursor shown", {Qt::Key_Right}}, {"the cursor moved", {Qt::Key_Down}},
        {"back from Tab", {Qt::Key_Tab, Qt::Key_Backtab}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showClock("00", "00", "11");
        window->TimerTimer();
        ASSERT_TRUE(saidAtOnce());
        for (const Qt::Key pressed : c.keys)
            key(pressed);
        EXPECT_FALSE(saidAtOnce());
    }
}

TEST_F(ScreenReader, NothingStaleIsSaidAtStart)
{
    start();
    ASSERT_EQ(controls->Label2->text(), "0") << "no chain after the first board";
    EXPECT_EQ(lastSaid(), "") << "the first board's runs pay nothing";
}

// A cell is its colour, where it stands its description; the board says its name, role
// and size until the screen reader has been on it once, and then only its balls.
TEST_F(ScreenReader, TheBoardIsItsColoursAndIntroducesItselfOnce)
{
    start();
    dealSwapBoard();
    QAccessibleInterface* board = nullptr;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->role() == QAccessible::Table)
            board = root->child(i);
    }
    ASSERT_NE(board, nullptr);
    QAccessibleInterface* cell = board->tableInterface()->cellAt(4, 3);
    EXPECT_EQ(cell->text(QAccessible::Name), "зелёный");
    EXPECT_EQ(cell->text(QAccessible::Description), "строка 5, столбец 4");
    EXPECT_EQ(board->tableInterface()->rowDescription(4), "Строка 5");

    const auto headers
        = [board] { return board->tableInterface()->cellAt(0, 0)->tableCellInterface()->columnHeaderCells(); };
    for (const bool introduced : {false, true}) {
        SCOPED_TRACE(introduced ? "on the board again" : "on the board");
        key(Qt::Key_Right);
        EXPECT_EQ(board->text(QAccessible::Name), introduced ? "" : "Игровое поле");
        EXPECT_EQ(headers(), introduced ? QList<QAccessibleInterface*>{nullptr} : QList<QAccessibleInterface*>{});
    }
}

TEST_F(ScreenReader, KeysReadTheCursorsRowAndColumnAndTheScore)
{
    start();
    dealSwapBoard();
    const struct {
        std::vector<Qt::Key> keys;
        QString said;
    } cases[] = {
        // Before any arrow the cursor shows where the first arrow would show it.
        {{Qt::Key_R}, "Строка 1: оранжевый, розовый, синий, красный, голубой, фиолетовый, белый, зелёный."},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
             Qt::Key_R},
            "Строка 5: голубой, фиолетовый, зелёный, зелёный, оранжевый, зелёный, синий, красный."},
        {{Qt::Key_C}, "Столбец 4: красный, голубой, фиолетовый, белый, зелёный, оранжевый, розовый, синий."},
        {{Qt::Key_I}, "Очки: 10."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        for (const Qt::Key pressed : c.keys)
            key(pressed);
        EXPECT_EQ(lastSaid(), c.said);
    }
}

// A swap undone says so; a swap that stands says the ball it brought under the cursor once
// the board has settled, which Orca would not read as a change of the cell's name.
TEST_F(ScreenReader, ARefusedSwapAndTheNewBallUnderTheCursorAreSaid)
{
    start();
    dealSwapBoard();
    // The first arrow shows the cursor in the corner; then (4, 4) onto (3, 4).
    for (const Qt::Key pressed : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
             Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space})
        key(pressed);
    EXPECT_EQ(lastSaid(), "Нет ряда, шарики вернулись.");

    // (4, 4) onto (5, 4): the cursor's green ball goes left into the run, the orange one
    // comes under it.
    for (const Qt::Key pressed : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
        key(pressed);
    ASSERT_TRUE(controls->DelTimer.isEnabled()) << "the swap stands";
    EXPECT_EQ(lastSaid(), "+3 очка, +3 секунды");
    ASSERT_TRUE(gameTime.advanceUntil([this] { return !controls->DelTimer.isEnabled(); }, 5000));
    EXPECT_EQ(lastSaid(), "оранжевый");
}

} // namespace
} // namespace zelvo::windows
