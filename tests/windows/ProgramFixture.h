#pragma once

#include "BoardText.h"
#include "MessageSinkRecorder.h"
#include "QtPrinters.h"
#include "app/ZelvoProgram.h"
#include "platform/FileDialogs.h"
#include "platform/GameTimer.h"
#include "windows/SoundFiles.h"
#include "windows/unZelvo.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo::windows {

inline const QStringList SoundFiles = [] {
    QStringList names;
    for (const char* name : SoundFileNames)
        names << QString::fromLatin1(name);
    return names;
}();

// Every sound file but the one named.
inline QStringList soundFilesBut(const QString& left)
{
    QStringList names = SoundFiles;
    names.removeOne(left);
    return names;
}

// The program as a player meets it: its five windows started in a folder of their own,
// fed real mouse events through their windows, with the message boxes recorded instead
// of shown.
class ProgramTest : public testing::Test {
protected:
    // What the main window said last, as a screen reader finds it: the one notification
    // its status bar shows, "" when none does.
    QString lastSaid() const
    {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* bar = root->child(i);
            if (bar->role() != QAccessible::StatusBar)
                continue;
            for (int j = 0; j < bar->childCount(); ++j) {
                QAccessibleInterface* notice = bar->child(j);
                if (notice->role() == QAccessible::Notification && !notice->state().invisible)
                    return notice->text(QAccessible::Name);
            }
        }
        return {};
    }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        platform::setFileDialogSink([this](const platform::FileRequest& request) {
            fileRequests.push_back(request);
            if (fileChoices.empty()) {
                ADD_FAILURE() << "an unexpected file dialog";
                return std::optional<QString>();
            }
            std::optional<QString> choice = fileChoices.front();
            fileChoices.pop_front();
            if (duringDialog)
                duringDialog();
            return choice;
        });
    }

    void TearDown() override
    {
        program.reset();
        platform::setFileDialogSink({});
        QDir::setCurrent(previousFolder);
    }

    // Copies the game's sounds in under the given names; "z6.wav" is the sixth in the wrong case.
    void putSounds(const QStringList& names)
    {
        for (const QString& name : names) {
            const QString source = name.compare("z6.wav", Qt::CaseInsensitive) == 0 ? SoundFiles[5] : name;
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_DATA_DIR "/") + source, folder.filePath(name)));
        }
    }

    // Starts the program and lets any runs of the first board clear away.
    void start()
    {
        program = std::make_unique<app::ZelvoProgram>(preferences);
        program->createWindows([] { return std::int64_t{1'700'000'000}; });
        window = frmZelvo;
        controls = &window->controls();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(gameTime.advanceUntil([this] { return !controls->DelTimer.isEnabled(); }, 5000));
        // QTest leaves out a move to where the pointer already is, and the last test may
        // have left it over the control this one moves to first.
        moveTo(window, {0, 0});
    }

    // A board without runs where swapping (4, 4) with its right neighbour (5, 4) or its
    // upper one (4, 3) lines up a run in row 4, and with the other two is refused; the
    // clock stopped, the score 10, no ball selected and no removal cycle running.
    void dealSwapBoard()
    {
        test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
        rows[4][2] = '7';
        rows[4][5] = '7';
        window->game().abortRemovalCycle();
        if (window->game().isBallSelected())
            window->game().StopBounce();
        window->game().setBoard(test::boardFromRows(rows));
        stopClock();
        controls->Label2->setText("10");
    }

    // The finished game plays on, as the same game loaded from a file would: the sign
    // gone, saving allowed, the clock running.
    void playOn()
    {
        window->game().restore(window->game().scoreAndClock(), window->game().board());
        window->Timer.setEnabled(true);
    }

    // The clock as its captions show it, which are its only store.
    void showClock(const QString& hours, const QString& minutes, const QString& seconds) const
    {
        controls->lblTime_H->setText(hours);
        controls->lblTime_M->setText(minutes);
        controls->lblTime_S->setText(seconds);
    }

    // So that the clock cannot tick between two looks, however far the time moves on.
    void stopClock() { window->Timer.setEnabled(false); }

    // Ends the program as the Exit button does: every window's destruction handler runs.
    void stop() { program.reset(); }

    // Shows the window and every picture on it, as a player comes to see them all: a
    // picture control is given its picture when it is first shown.
    static void showEveryPicture(QWidget* window)
    {
        window->show();
        for (QWidget* control : window->findChildren<platform::PictureControl*>())
            control->show();
    }

    // Runs `action` inside the modal loop of `modal` once it is shown.
    static void whenShown(QWidget* modal, std::function<void()> action)
    {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, modal, action = std::move(action)] {
            if (!modal->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start(10);
    }

    // Types text into a field key by key; QTest's own typing knows only ASCII.
    static void type(QWidget* field, const QString& text)
    {
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
        }
    }

    static QPoint centre(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }
    static QWindow* handle(const QWidget* control) { return control->window()->windowHandle(); }
    static void moveTo(const QWidget* window, QPoint point) { QTest::mouseMove(handle(window), point); }
    static void moveOver(const QWidget* control) { QTest::mouseMove(handle(control), centre(control)); }
    static void press(const QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(handle(control), button, {}, centre(control));
    }
    static void release(const QWidget* window, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(handle(window), button, {}, point);
    }
    static void click(const QWidget* control)
    {
        press(control);
        release(control, centre(control));
    }

    QTemporaryDir folder;
    QString previousFolder;
    test::MessageSinkRecorder boxes;
    // The answers of the file dialogs in turn: a path, or none for a cancelled dialog.
    std::deque<std::optional<QString>> fileChoices;
    std::vector<platform::FileRequest> fileRequests;
    // What happens while a file dialog is open, before it is answered.
    std::function<void()> duringDialog;
    // What the launcher hands the program: the preferences of settings.ini and its options.
    storage::Preferences preferences;
    // The game's timers tick only when a test moves this on; made before the program, whose
    // timers keep it, and ended after it.
    platform::ManualTime gameTime;
    std::unique_ptr<app::ZelvoProgram> program;
    TfrmZelvo* window = nullptr;
    // The main window's controls and timers, by their names.
    const MainWindowControls* controls = nullptr;
};

} // namespace zelvo::windows
