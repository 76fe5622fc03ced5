#include "windows/unZelvo.h"

#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "storage/ReplaceFile.h"
#include "storage/SavedGame.h"
#include "windows/ClockHold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelvo::windows {

using storage::SavedGame;

void TfrmZelvo::imMLoad1MouseUp()
{
    ClockHold clock(Timer, m_game);
    const std::optional<QString> path = platform::chooseFile(
        {platform::FileRequest::Purpose::Open, StartupDir, {SavedGame::OpenFilter}, QString(), this});
    if (!path)
        return;
    storage::removeUnfinishedWrites(QFileInfo(*path).dir());
    storage::LineList file;
    file.loadFromFile(*path);
    // Checked whole first: a file that is refused changes nothing.
    const SavedGame loaded = SavedGame::read(file, *path);
    SaveList = file;
    m_game.restore({loaded.score.toStdString(), loaded.hours.toStdString(), loaded.minutes.toStdString(),
                       loaded.seconds.toStdString()},
        loaded.board);
    // A paused game stays paused, its clock stopped until it is resumed; a game loaded
    // untimed, or in the pace that waits for the first move, has no clock running yet.
    clock.runAfter(m_game.clockRuns());
    showBestResult();
    tellLoaded();
}

void TfrmZelvo::imMSave1MouseUp()
{
    // A press taken before the game ended still releases here.
    if (isGameOver())
        return;
    ClockHold clock(Timer, m_game);
    const std::optional<QString> path = platform::chooseFile({platform::FileRequest::Purpose::Save, StartupDir,
        {SavedGame::OpenFilter, SavedGame::AllFilesFilter}, SavedGame::Suffix, this});
    if (!path)
        return;
    // A game that ended under the dialog has been ranked: a copy of it would let the
    // same score into the table again.
    if (isGameOver()) {
        platform::showInformation(QCoreApplication::translate("Zelvo", "Внимание"),
            QCoreApplication::translate(
                "Zelvo", "Игра окончилась, пока было открыто окно сохранения, поэтому она не сохранена."));
        return;
    }
    const engine::ScoreAndClock shown = m_game.scoreAndClock();
    const SavedGame saved{QString::fromStdString(shown.score), QString::fromStdString(shown.hours),
        QString::fromStdString(shown.minutes), QString::fromStdString(shown.seconds), m_game.board()};
    saved.write(SaveList);
    storage::removeUnfinishedWrites(QFileInfo(*path).dir());
    SaveList.saveToFile(*path);
    tellSaved(*path);
}

} // namespace zelvo::windows
