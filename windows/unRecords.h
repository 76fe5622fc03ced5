#pragma once

#include "platform/PictureControl.h"
#include "platform/TextLabel.h"
#include "windows/SideWindow.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zelvo::windows {

// The nine best results, and the ranking of a finished game's score into them.
class TfrmRecords : public SideWindow {
    Q_OBJECT

public:
    // What ranking needs of the program: the game's score, the player's name, a way to
    // show the new best result in the main window, and a way to write the options file
    // at once.
    struct Ranking {
        std::function<int()> score;
        // Asks the name in the new-result dialog for a score and the place (1 to 9) it
        // takes, and gives it as the player left it; the dialog hands the keyboard on
        // as `afterwards` says.
        std::function<QString(int score, int place, Keyboard afterwards)> askName;
        std::function<void()> showBestResult;
        std::function<void()> writeOptions;
        // Tells the player the place, 1 to 9, that the result took.
        std::function<void(int)> tellPlace;
        // The table of the pace of the game being played, which the window shows and
        // ranks into, and whether that is the untimed one, which its heading names.
        std::function<storage::RecordsTable&()> table;
        std::function<bool()> untimed;
    };
    TfrmRecords(storage::Options& options, GameSounds& sounds, Ranking ranking);

    static constexpr QPoint DesignPosition{539, 294};

    // Ranks the main window's score; when it enters the table, asks the player's name,
    // puts the result in, refreshes every view of the table and writes the options file,
    // so that a session that ends without the Exit keeps the result. True when it entered.
    // With `resultsFollow` the results window opens next, unless it is open already:
    // the name dialog passes the keyboard on to it, not back through the main window.
    bool CheckNewRecord(bool resultsFollow = false);
    // While a ranking waits for the player's name: timers tick on under the dialog, and
    // the game being ranked may end meanwhile.
    bool isRanking() const { return m_ranking; }
    // Shows the table after a ranking that entered, with the new row marked until the
    // window closes; a window that is open already marks it there.
    void showNewResult();

    platform::PictureControl* FON;
    // Behind the row that the last ranking's result entered, while the window shows it.
    platform::PictureControl* imNewResult;
    // The name labels of places 1 to 9, then their score labels, and the heading over the
    // rows of the untimed table ("Без времени"), made and filled from the options when
    // the window first shows or is first asked for them: the start of the game lays out
    // no text that it does not show.
    const std::array<platform::TextLabel*, 18>& RecordLabels();
    platform::TextLabel* PaceHeading();
    platform::PictureControl *imGoHome01, *imGoHome03, *imExit01, *imExit02;

protected:
    // Shown, the window shows the table of the pace being played.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QList<QObject*> accessibleContent() const override;

private:
    void makeTable();
    void fillRows();
    // Says the table through a screen reader, the marked row first.
    void tellTable();

    Ranking m_rankingHooks;
    bool m_ranking = false;
    // The row the last ranking entered, until it is shown.
    std::optional<int> m_enteredRow;
    // The row marked as new while the window shows it.
    std::optional<int> m_markedRow;
    platform::TextLabel* lblPace = nullptr;
    std::array<platform::TextLabel*, 18> m_rows{};
};

extern TfrmRecords* frmRecords;

} // namespace zelvo::windows
