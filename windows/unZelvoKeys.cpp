#include "windows/unZelvo.h"

#include "platform/ErrorBox.h"
#include "windows/AccessibleCommand.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"
#include "windows/KeyTable.h"
#include "windows/LatinKeys.h"

#include <QKeyEvent>

namespace zelvo::windows {

using platform::PictureControl;

void TfrmZelvo::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    platform::guarded([&] { handled = runKeyCommand(event->keyCombination()); });
    if (!handled)
        FormWindow::keyPressEvent(event);
}

// Every key does what a click on its button or cell does, through the same handler,
// and nothing where that button would not react. A letter is its physical key, in the
// Russian layout as in the Latin one.
bool TfrmZelvo::runKeyCommand(QKeyCombination key)
{
    const Qt::Key pressed = latinKey(key.key());
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const std::optional<KeyCommand> command = keyCommand(KeyWindow::Main, QKeyCombination(modifiers, pressed));
    // The player has gone on from a hint: it stops flashing.
    if (command != KeyCommand::Hint)
        m_game.endHint();
    if (!command)
        return false;
    switch (*command) {
    case KeyCommand::MoveCursor: {
        m_commandRing->clear();
        const auto step = [pressed](Qt::Key back, Qt::Key on) { return pressed == back ? -1 : pressed == on ? 1 : 0; };
        moveCursor({.columns = step(Qt::Key_Left, Qt::Key_Right), .rows = step(Qt::Key_Up, Qt::Key_Down)});
        break;
    }
    case KeyCommand::PlayCell:
        // On a command Tab went to, the keys press it.
        if (AccessibleCommand* command = m_commandRing->focused())
            command->press();
        // A hidden board takes no clicks.
        else if (m_cursor && !isPaused())
            m_game.clickCell(*m_cursor);
        break;
    case KeyCommand::Hint:
        m_game.hint();
        break;
    case KeyCommand::NewGame:
        pressButton(&TfrmZelvo::imNewGame03MouseUp);
        break;
    case KeyCommand::Results:
        pressButton(&TfrmZelvo::imRecords03MouseUp);
        break;
    case KeyCommand::Help:
        pressButton(&TfrmZelvo::imHelpMe03MouseUp);
        break;
    case KeyCommand::About:
        pressButton(&TfrmZelvo::imRules03MouseUp);
        break;
    case KeyCommand::Pause:
        togglePause();
        break;
    case KeyCommand::Sound:
        toggleSound();
        break;
    case KeyCommand::ReadClock:
        tellTimeLeft();
        break;
    case KeyCommand::ReadRow:
        tellLine(announcements::Line::Row);
        break;
    case KeyCommand::ReadColumn:
        tellLine(announcements::Line::Column);
        break;
    case KeyCommand::ReadScore:
        tellScore();
        break;
    case KeyCommand::Load:
        pressButton(&TfrmZelvo::imMLoad1MouseUp);
        break;
    case KeyCommand::Save:
        if (imMSave2->isEnabled())
            pressButton(&TfrmZelvo::imMSave1MouseUp);
        break;
    case KeyCommand::Minimise:
        pressButton(&TfrmZelvo::imMinimize03MouseUp);
        break;
    case KeyCommand::Exit:
        pressButton(&TfrmZelvo::imExit03MouseUp);
        break;
    case KeyCommand::WindowSize:
        changeWindowSize();
        break;
    case KeyCommand::Motion:
        switchMotion();
        break;
    case KeyCommand::Pace:
        changePace();
        break;
    case KeyCommand::CloseWindow:
        // The side windows' command: nothing stands over the main window to close.
        return false;
    }
    return true;
}

void TfrmZelvo::togglePause()
{
    // Pausing refuses a finished game by itself.
    if (isPaused())
        switchByKey(&TfrmZelvo::imMPause3Click, imMPause3, imMPause1);
    else
        imMPause1Click();
}

void TfrmZelvo::toggleSound()
{
    if (isSoundOn())
        switchByKey(&TfrmZelvo::imMSound3Click, imMSound3, imMSound1);
    else if (m_sounds.canBeSwitchedOn())
        imMSound1Click();
}

bool TfrmZelvo::focusNextPrevChild(bool next)
{
    m_commandRing->step(next);
    // Back on the board, the cursor is the focus again.
    if (!m_commandRing->focused())
        tellCursor();
    return true;
}

void TfrmZelvo::pressButton(void (TfrmZelvo::*command)())
{
    m_sounds.play(Effect::Click);
    (this->*command)();
}

// The handler leaves the switch in the hover look that the pointer on it would show after
// a click; a key leaves that look only where the pointer is on the switch.
void TfrmZelvo::switchByKey(void (TfrmZelvo::*handler)(), const PictureControl* shownLook, PictureControl* hoverLook)
{
    const bool pointed = shownLook->underMouse();
    (this->*handler)();
    if (!pointed)
        hoverLook->hide();
}

} // namespace zelvo::windows
