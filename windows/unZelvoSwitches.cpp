#include "windows/unZelvo.h"

#include "platform/ErrorBox.h"
#include "windows/Announcements.h"
#include "windows/Announcer.h"
#include "windows/MotionLayer.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace zelvo::windows {

using platform::PictureControl;

void TfrmZelvo::tellSoundLost(const QString& why)
{
    setSoundOn(false);
    imMSound1->hide();
    // A sound that failed is told in the standard error box, as every failure of the
    // platform is; only the start-up warning is the game's own message.
    platform::showErrorBox(
        QCoreApplication::translate("Zelvo", "Звук отключён до следующего запуска игры. %1.").arg(why));
}

void TfrmZelvo::setSoundOn(bool on)
{
    const QScopeGuard told([this] { tellSwitches(); });
    m_sounds.setOn(on);
    imMSound2->setVisible(!on);
}

void TfrmZelvo::FONMouseMove()
{
    for (PictureControl* hover : {imNewGame03, imRules03, imRecords03, imHelpMe03, imMinimize03, imExit03, imMPause1,
             imMSound1, imMLoad1, imMSave1})
        hover->hide();
}

void TfrmZelvo::imMPause2MouseMove()
{
    if (!isGameOver())
        imMPause1->show();
}

void TfrmZelvo::imMPause1Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    // A finished game is not paused: its clock must never run again.
    if (!m_game.pause())
        return;
    imMPause1->hide();
    imMPause2->hide();
    m_sounds.play(Effect::Click);
    setCellsVisible(false);
    motionLayer->clear();
    // A press on the board that is now hidden clicks nothing when it is released.
    m_boardPress.reset();
    imPause->show();
    m_announcer->say(announcements::paused(true));
    updateCursor();
}

void TfrmZelvo::imMPause3Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imMPause1->show();
    imMPause2->show();
    m_sounds.play(Effect::Click);
    setCellsVisible(true);
    imPause->hide();
    m_game.resume();
    m_announcer->say(announcements::paused(false));
    updateCursor();
}

void TfrmZelvo::setCellsVisible(bool visible)
{
    for (PictureControl* cell : CellImages)
        cell->setVisible(visible);
}

void TfrmZelvo::imMSound2MouseMove()
{
    if (m_sounds.canBeSwitchedOn())
        imMSound1->show();
}

void TfrmZelvo::imMSound1Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imMSound1->hide();
    if (!m_sounds.switchOn())
        return;
    imMSound2->hide();
    m_sounds.play(Effect::SwitchClick);
    // A sound that failed to play has been told in a box, with the sound off again.
    if (isSoundOn())
        m_announcer->say(announcements::sound(true));
}

void TfrmZelvo::imMSound3Click()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imMSound1->show();
    setSoundOn(false);
    m_announcer->say(announcements::sound(false));
    m_sounds.play(Effect::SwitchClick);
}

} // namespace zelvo::windows
