#include "ProgramFixture.h"

#include "platform/ErrorBox.h"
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
        return {};
    }

    // What the main window said last, through its notification.
    QString lastSaid() const
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->role() == QAccessible::Notification)
                return root->child(i)->text(QAccessible::Name);
        }
        return {};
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
        EXPECT_EQ(c.window->showModal(), 1);
    }
}

TEST_F(ScreenReader, TheLastSecondsTheKeyAndARankingAreSaid)
{
    start();
    stopClock();
    const struct {
        const char* before;
        QString said;
    } ticks[] = {{"11", "Осталось 10 секунд."}, {"06", "Осталось 5 секунд."}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.before);
        controls->lblTime_S->setText(tick.before);
        window->TimerTimer();
        EXPECT_EQ(lastSaid(), tick.said);
    }
    controls->lblTime_M->setText("02");
    key(Qt::Key_T);
    EXPECT_EQ(lastSaid(), "Осталось 2 минуты 5 секунд.");

    controls->Label2->setText("405");
    whenShown(frmDialog, [] { QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return); });
    ASSERT_TRUE(frmRecords->CheckNewRecord());
    EXPECT_EQ(lastSaid(), "Новый рекорд: 2 место из 9.");
}

} // namespace
} // namespace zelvo::windows
