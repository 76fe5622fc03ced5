#include "windows/unZelvo.h"

#include "windows/AccessibleCommand.h"
#include "windows/Announcements.h"
#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"

#include <QEvent>
#include <QFileInfo>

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

void TfrmZelvo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_commandRing->tellFocus())
        m_boardAccessible->announceFocus();
    FormWindow::changeEvent(event);
}

void TfrmZelvo::tellLoaded()
{
    m_announcer->sayOnceActive(announcements::loaded(m_game.score(), m_game.clock()));
}

void TfrmZelvo::tellSaved(const QString& path)
{
    m_announcer->sayOnceActive(announcements::saved(QFileInfo(path).fileName()));
}

void TfrmZelvo::tellTimeLeft()
{
    m_announcer->say(announcements::timeLeft(m_game.clock()));
}

void TfrmZelvo::tellPlace(int place)
{
    m_announcer->say(announcements::place(place));
}

void TfrmZelvo::tellPaid(int paid, bool inAChain)
{
    m_announcer->say(announcements::paid(paid, inAChain));
}

} // namespace zelvo::windows
