#include "windows/unZelvo.h"

#include "platform/MessageBoxes.h"
#include "windows/ClockHold.h"

#include <QApplication>
#include <QCoreApplication>

namespace zelvo::windows {

void TfrmZelvo::imNewGame03MouseUp()
{
    if (!isGameOver()
        && !platform::askYesNo(QCoreApplication::translate("Zelvo", "Внимание"),
            QCoreApplication::translate("Zelvo", "Прервать текущую игру?")))
        return;
    // The game may have ended while the question was open; then it has been ranked.
    if (!isGameOver()) {
        // Stopped, so that the clock cannot run out inside the ranking and rank the same
        // game again; a ranking that fails leaves the game to play on.
        ClockHold clock(Timer, m_game);
        m_sideWindows.checkNewRecord(false);
    }
    m_game.StartNewGame();
    showBestResult();
    if (m_game.clockWaits())
        tellNewGame();
    updateCursor();
}

void TfrmZelvo::imRecords03MouseUp()
{
    m_sideWindows.showRecords();
}

void TfrmZelvo::imHelpMe03MouseUp()
{
    m_sideWindows.showHelp();
}

void TfrmZelvo::imRules03MouseUp()
{
    m_sideWindows.showAbout();
}

void TfrmZelvo::imMinimize03MouseUp()
{
    showMinimized();
}

void TfrmZelvo::imExit03MouseUp()
{
    // Leaving the event loop, rather than ending the process here, lets shut-down run
    // its course once: every window's destruction handler, then the options file.
    QApplication::quit();
}

} // namespace zelvo::windows
