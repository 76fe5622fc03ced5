/*
 * Checks which window a modal window or a message box is tied to as its transient parent. The
 * fixture registers a shown main window and then activates another, so a choice by activity would
 * give the wrong answer. As a modal call does not return until its window closes, the tests queue
 * a callback beforehand that looks at the parent and ends the showing.
 */
#include "platform/WindowSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace zelvo::platform {
namespace {

// The main window shown, and another window the player went to since, which has the keys.
class StandingOver : public testing::Test {
protected:
    void SetUp() override
    {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        setMainWindow(&main);
        elsewhere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    }

    // The registered window is a member and dies with the fixture, so it must not stay registered.
    void TearDown() override { setMainWindow(nullptr); }

    // What the window of the modal showing that comes next stands over, read while it shows.
    static void whileModal(const std::function<void(QWidget* modal)>& look)
    {
        // The zero timer fires only once events are handled, which is inside the modal loop, so
        // this must be called before the modal showing starts.
        QTimer::singleShot(0, [look] { look(QApplication::activeModalWidget()); });
    }

    static QWindow* standsOver(const QWidget* window) { return window->windowHandle()->transientParent(); }

    PictureWindow main{QSize(100, 100)};
    QWidget elsewhere;
};

TEST_F(StandingOver, ModalWindowStandsOverTheMainWindowAndOverTheModalWindowOnTop)
{
    PictureWindow side(QSize(50, 50));
    PictureWindow nested(QSize(40, 40));
    QWindow* sideOver = nullptr;
    QWindow* nestedOver = nullptr;
    whileModal([&](QWidget*) {
        sideOver = standsOver(&side);
        whileModal([&](QWidget*) {
            nestedOver = standsOver(&nested);
            // Both results are set in the innermost callback. The nested loop returns first, then
            // the outer one.
            nested.setModalResult(1);
            side.setModalResult(1);
        });
        nested.showModal();
    });
    side.showModal();
    EXPECT_EQ(sideOver, main.windowHandle());
    EXPECT_EQ(nestedOver, side.windowHandle());
}

TEST_F(StandingOver, MessageBoxStandsOverTheMainWindowWhateverWindowIsActive)
{
    QWindow* over = nullptr;
    whileModal([&](QWidget* box) {
        over = standsOver(box);
        box->close();
    });
    showInformation(QStringLiteral("Zelvo"), QStringLiteral("Всё хорошо."));
    EXPECT_EQ(over, main.windowHandle());
}

TEST_F(StandingOver, NothingIsStoodOverBeforeTheMainWindowShows)
{
    main.hide();
    EXPECT_EQ(windowToStandOver(), nullptr);
}

} // namespace
} // namespace zelvo::platform
