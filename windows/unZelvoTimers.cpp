#include "windows/unZelvo.h"

#include "windows/MotionLayer.h"

namespace zelvo::windows {

void TfrmZelvo::DelTimerTimer()
{
    motionLayer->endMoves();
    if (m_game.runRemovalPhase())
        rankEndedGame();
    // The move has settled.
    else if (!m_game.isRemoving())
        tellBallUnderCursor();
}

void TfrmZelvo::TimerTimer()
{
    if (m_game.tickClock())
        rankEndedGame();
}

// The name dialog of a new result opens here, not inside the rules, and timers tick on
// under it: a removal cycle may go on, even end the game that New Game is ranking.
void TfrmZelvo::rankEndedGame()
{
    // Then that score has entered already, and New Game goes on from there.
    if (m_sideWindows.isRanking())
        return;
    if (m_sideWindows.checkNewRecord(true))
        ShowTimer.setEnabled(true);
    else
        m_sounds.play(Effect::GameOver);
}

void TfrmZelvo::HintTimerTimer()
{
    m_game.flashHint();
}

void TfrmZelvo::TimerMoveUPTimer()
{
    m_game.lowerBouncingBall();
}

void TfrmZelvo::TimerMoveDownTimer()
{
    m_game.raiseBouncingBall();
}

void TfrmZelvo::ShowTimerTimer()
{
    ShowTimer.setEnabled(false);
    // The player may have had the results open since before the end: the ranking has
    // filled in their rows there, and the name dialog handed the keyboard back to them.
    m_sideWindows.showNewResult();
}

} // namespace zelvo::windows
