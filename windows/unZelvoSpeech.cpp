/*
 * Puts what happens in the game into words for a screen reader. Most methods here read the current
 * state of the game, have a function in announcements word it, and pass the text to the announcer
 * at once or, after a load or save, through sayOnceActive. The cursor's last told cell and ball
 * are kept, so that a ball is spoken again only when it differs.
 */
#include "windows/unZelvo.h"

#include "windows/AccessibleCommand.h"
#include "windows/Announcements.h"
#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"

#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace zelvo::windows {

using platform::PictureControl;

// The switch handlers run this from scope guards, so it follows their early returns too and sees
// the state they leave. One click can run it twice, as when imMSound3Click calls setSoundOn.
void TfrmZelvo::tellSwitches()
{
    m_pauseSwitch->tellState();
    m_soundSwitch->tellState();
    m_commandRing->follow();
}

QList<QObject*> TfrmZelvo::accessibleParts() const
{
    QList<QObject*> parts{Label2, lblTime_H, lblTime_M, lblTime_S, Label1};
    parts.append(QList<QObject*>(m_menuCommands.begin(), m_menuCommands.end()));
    parts.append(m_boardAccessible);
    // A sign is listed only while it shows, so the list changes length with the state of the game.
    for (PictureControl* sign : {imGameOver, imPause}) {
        if (!sign->isHidden())
            parts.append(sign);
    }
    parts.append(QList<QObject*>(m_barCommands.begin(), m_barCommands.end()));
    parts.append(m_announcer);
    return parts;
}

void TfrmZelvo::changeEvent(QEvent* event)
{
    // The board speaks only if the command ring had no focus to tell; otherwise two would be
    // announced.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_commandRing->tellFocus())
        m_boardAccessible->announceFocus();
    FormWindow::changeEvent(event);
}

void TfrmZelvo::tellLoaded()
{
    m_announcer->sayOnceActive(
        announcements::loaded(m_game.score(), m_game.isTimed() ? std::optional(m_game.clock()) : std::nullopt));
}

void TfrmZelvo::tellSaved(const QString& path)
{
    m_announcer->sayOnceActive(announcements::saved(QFileInfo(path).fileName()));
}

void TfrmZelvo::tellTimeLeft()
{
    m_announcer->say(m_game.isTimed() ? announcements::timeLeft(m_game.clock()) : announcements::untimed());
}

void TfrmZelvo::showEvent(QShowEvent* event)
{
    // The zero timer fires from the event loop, after this handler has returned; with the window
    // as its context, it is dropped if the window is destroyed first.
    FormWindow::showEvent(event);
    // Once the window is there to say it from.
    if (m_game.clockWaits())
        QTimer::singleShot(0, this, [this] { tellNewGame(); });
}

void TfrmZelvo::tellNewGame()
{
    m_announcer->say(announcements::newGameWaiting(m_game.clock()));
}

void TfrmZelvo::tellLastSeconds(long long seconds)
{
    m_announcer->alert(announcements::lastSeconds(seconds));
}

void TfrmZelvo::tellScore()
{
    m_announcer->say(announcements::score(m_game.score()));
}

void TfrmZelvo::tellLine(announcements::Line which)
{
    // The line is the cursor's: the key shows it first, where an arrow would.
    moveCursor({});
    // A paused game has its balls hidden, so their colours are not read out either.
    if (!m_cursor || isPaused())
        return;
    const int number = which == announcements::Line::Row ? m_cursor->row : m_cursor->column;
    std::array<int, engine::BoardSize> colours{};
    for (int step = 0; step < engine::BoardSize; ++step) {
        const engine::Cell cell
            = which == announcements::Line::Row ? engine::Cell{step, number} : engine::Cell{number, step};
        // For row 2 the cells run {0, 2}, {1, 2} and on; for column 2, {2, 0}, {2, 1}.
        colours[step] = m_game.board()[engine::cellIndex(cell.column, cell.row)];
    }
    m_announcer->say(announcements::line(which, number, colours));
}

std::optional<std::pair<engine::Cell, int>> TfrmZelvo::ballUnderCursor() const
{
    if (!m_toldCursor)
        return std::nullopt;
    return std::pair{*m_toldCursor, m_game.board()[engine::cellIndex(m_toldCursor->column, m_toldCursor->row)]};
}

// Orca reads a cell as the focus lands on it and not when its name changes, so a ball that
// a swap or a fall brought under the cursor would go unheard.
void TfrmZelvo::tellBallUnderCursor()
{
    const std::optional<std::pair<engine::Cell, int>> ball = ballUnderCursor();
    // Cell and colour are compared together: colour 4 turning to 1 in the same cell is spoken
    // once, and a second call finds the pair equal and stays silent. Without a told cursor, the
    // remembered ball is left as it was.
    if (ball && ball != std::exchange(m_toldBall, ball))
        m_announcer->say(announcements::colour(ball->second));
}

void TfrmZelvo::tellSwapRefused()
{
    m_announcer->say(announcements::swapRefused());
}

void TfrmZelvo::tellPlace(int place)
{
    m_announcer->alert(announcements::place(place));
}

void TfrmZelvo::tellPaid(int paid, bool inAChain)
{
    m_announcer->say(announcements::paid(paid, inAChain, m_game.isTimed()));
}

} // namespace zelvo::windows
