#include "windows/unZelvo.h"

#include "windows/Announcements.h"
#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"
#include "windows/MotionLayer.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace zelvo::windows {

using engine::Caption;
using engine::TimerName;
namespace geometry = engine::geometry;

void TfrmZelvo::setCellPicture(int index, int colour)
{
    // Cells are given their ball again after every bounce; only a new one is named anew.
    // A cell is its colour alone, the words a player listens for; its row and column are
    // the table's, for whoever asks.
    if (CellImages[index]->setPicture(BallImages[colour]))
        CellImages[index]->setAccessibleName(announcements::colour(colour));
}

void TfrmZelvo::setCellLook(int index, geometry::CellLook look)
{
    const geometry::CellRect rect = geometry::rectOf(engine::cellOf(index), look);
    CellImages[index]->setGeometry(rect.left, rect.top, rect.size, rect.size);
}

void TfrmZelvo::setCellVisible(int index, bool visible)
{
    CellImages[index]->setVisible(visible);
}

std::string TfrmZelvo::caption(Caption which) const
{
    return m_captions[static_cast<int>(which)]->text().toStdString();
}

void TfrmZelvo::setCaption(Caption which, const std::string& text)
{
    m_captions[static_cast<int>(which)]->setText(QString::fromStdString(text));
}

void TfrmZelvo::setTimerEnabled(TimerName timer, bool enabled)
{
    // A cycle that ends, however it ends, leaves no ball on its way.
    if (timer == TimerName::DelTimer && !enabled)
        motionLayer->endMoves();
    m_timers[static_cast<int>(timer)]->setEnabled(enabled);
    if ((timer == TimerName::TimerMoveUP || timer == TimerName::TimerMoveDown)
        && !std::exchange(m_selectionToTell, true)) {
        QTimer::singleShot(0, this, [this] {
            m_selectionToTell = false;
            m_boardAccessible->announceSelection();
        });
    }
}

void TfrmZelvo::showGameOver(engine::Ending ending)
{
    showGameOverSign(ending);
    imGameOver->show();
    m_announcer->alert(announcements::gameOver(ending, m_game.score()));
    // The keyboard has nothing left to play on a finished board.
    m_cursor.reset();
    updateCursor();
}

void TfrmZelvo::hideGameOver()
{
    imGameOver->hide();
}

void TfrmZelvo::endPause()
{
    const QScopeGuard told([this] { tellSwitches(); });
    imPause->hide();
    imMPause2->show();
}

void TfrmZelvo::setSaveEnabled(bool enabled)
{
    imMSave2->setEnabled(enabled);
    // A hover look left under a resting pointer would still take clicks.
    if (!enabled)
        imMSave1->hide();
}

void TfrmZelvo::playSound(engine::Sound sound)
{
    switch (sound) {
    case engine::Sound::Selection:
        m_sounds.play(Effect::Selection);
        break;
    case engine::Sound::Removal:
        m_sounds.play(Effect::Removal);
        break;
    }
}

// The keys play the hinted ball next, so that a player who listens need hear only the way,
// and hears it at once, over whatever was being read. The cell the cursor comes to is not
// told: a screen reader would read its whole row first.
void TfrmZelvo::tellHint(const engine::Hint& hint)
{
    m_commandRing->clear();
    m_cursor = hint.swap.from;
    updateCursor(true);
    m_announcer->alert(announcements::hint(hint));
}

void TfrmZelvo::tellNoHint(engine::NoHint why)
{
    m_announcer->say(announcements::noHint(why));
}

// Each ball shows the other's picture and nothing else: the board, and what a screen reader
// is told of its cells, stay as they are.
void TfrmZelvo::flashHint(const engine::Swap& swap, bool lit)
{
    const auto show = [this](engine::Cell cell, engine::Cell ballOf) {
        CellImages[engine::cellIndex(cell.column, cell.row)]->setPicture(
            BallImages[m_game.board()[engine::cellIndex(ballOf.column, ballOf.row)]]);
    };
    show(swap.from, lit ? swap.to : swap.from);
    show(swap.to, lit ? swap.from : swap.to);
}

// The end says itself; the last seconds before it are told, and ticked where the sound is on.
void TfrmZelvo::warnTimeLeft(const engine::ClockValue& left)
{
    tellLastSeconds(left.seconds);
    m_sounds.play(Effect::Tick);
}

void TfrmZelvo::showSwap(engine::Cell a, engine::Cell b)
{
    if (!m_preferences.motion)
        return;
    const auto ballAt
        = [this](engine::Cell cell) { return CellImages[engine::cellIndex(cell.column, cell.row)]->picture(); };
    motionLayer->startMoves({{ballAt(a), b, a}, {ballAt(b), a, b}});
}

void TfrmZelvo::showFalls(const std::array<int, engine::CellCount>& fromRow)
{
    if (!m_preferences.motion || isPaused())
        return;
    std::vector<MotionLayer::Move> falls;
    for (int index = 0; index < engine::CellCount; ++index) {
        const engine::Cell cell = engine::cellOf(index);
        if (fromRow[index] != cell.row)
            falls.push_back({CellImages[index]->picture(), {cell.column, fromRow[index]}, cell});
    }
    motionLayer->startMoves(std::move(falls));
}

void TfrmZelvo::showChain(const engine::RemovalList& found)
{
    if (!m_preferences.motion || isPaused())
        return;
    motionLayer->showChain({found.entries.begin(), found.entries.begin() + found.count});
}

} // namespace zelvo::windows
