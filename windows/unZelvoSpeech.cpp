#include "windows/unZelvo.h"

#include "windows/AccessibleCommand.h"
#include "windows/Announcements.h"
#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"

#include <QTimer>

namespace zelvo::windows {

using platform::PictureControl;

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
    for (PictureControl* sign : {imGameOver, imPause}) {
        if (!sign->isHidden())
            parts.append(sign);
    }
    parts.append(QList<QObject*>(m_barCommands.begin(), m_barCommands.end()));
    if (!m_announcer->isHidden())
        parts.append(m_announcer);
    return parts;
}

void TfrmZelvo::tellTimeLeft()
{
    m_announcer->say(m_game.isTimed() ? announcements::timeLeft(m_game.clock()) : announcements::untimed());
}

void TfrmZelvo::showEvent(QShowEvent* event)
{
    FormWindow::showEvent(event);
    // Once the window is there to say it from.
    if (m_game.clockWaits())
        QTimer::singleShot(0, this, [this] { tellNewGame(); });
}

void TfrmZelvo::tellNewGame()
{
    m_announcer->say(announcements::newGameWaiting(m_game.clock()));
}

void TfrmZelvo::tellPlace(int place)
{
    m_announcer->say(announcements::place(place));
}

void TfrmZelvo::tellPaid(int paid, bool inAChain)
{
    m_announcer->say(announcements::paid(paid, inAChain, m_game.isTimed()));
}

} // namespace zelvo::windows
