#include "windows/unZelvo.h"

#include "platform/MessageBoxes.h"
#include "windows/Announcements.h"
#include "windows/ClockHold.h"
#include "windows/MotionLayer.h"
#include "windows/ScreenFit.h"

#include <QCoreApplication>

namespace zelvo::windows {

// Qt sizes every window once, as the program starts; a change at run time would have to
// make all five windows anew in the middle of a game.
void TfrmZelvo::changeWindowSize()
{
    m_preferences.scale = storage::nextScale(m_preferences.scale);
    const QString size = sizeText(m_preferences.scale);
    keepPreferences(QCoreApplication::translate("Zelvo", "Размер окна"),
        QCoreApplication::translate("Zelvo", "Со следующего запуска игры её окна будут размером %1.").arg(size),
        QCoreApplication::translate("Zelvo", "Размер окна %1 не удалось запомнить: файл settings.ini не записывается.")
            .arg(size));
}

void TfrmZelvo::switchMotion()
{
    m_preferences.motion = !m_preferences.motion;
    if (!m_preferences.motion)
        motionLayer->clear();
    const QString state = m_preferences.motion ? QCoreApplication::translate("Zelvo", "включено")
                                               : QCoreApplication::translate("Zelvo", "выключено");
    keepPreferences(QCoreApplication::translate("Zelvo", "Плавное движение"),
        QCoreApplication::translate("Zelvo", "Плавное движение %1.").arg(state),
        QCoreApplication::translate(
            "Zelvo", "Плавное движение %1 только до выхода из игры: файл settings.ini не записывается.")
            .arg(state));
}

// The game under way keeps its pace: it is ranked in the table of the pace it began in.
void TfrmZelvo::changePace()
{
    m_preferences.pace = storage::nextPace(m_preferences.pace);
    m_game.choosePace(m_preferences.pace);
    const QString pace = announcements::paceName(m_preferences.pace);
    keepPreferences(QCoreApplication::translate("Zelvo", "Темп"),
        QCoreApplication::translate("Zelvo", "%1 — со следующей игры.").arg(pace),
        QCoreApplication::translate(
            "Zelvo", "%1 — со следующей игры, но только до выхода из игры: файл settings.ini не записывается.")
            .arg(pace));
}

// A change shows nothing by itself (the size not before the next start), so the box says
// it was made, or why it holds for this run only; the game waits while the player reads.
void TfrmZelvo::keepPreferences(const QString& caption, const QString& kept, const QString& notKept)
{
    const ClockHold hold(Timer, m_game);
    if (m_preferences.write(StartupDir))
        platform::showInformation(caption, kept);
    else
        platform::showError(QCoreApplication::translate("Zelvo", "Ошибка"), notKept);
}

} // namespace zelvo::windows
