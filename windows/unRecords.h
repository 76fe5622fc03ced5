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
        // Asks the name in the new-result dialog, and gives it as the player left it.
        std::function<QString()> askName;
        std::function<void()> showBestResult;
        std::function<void()> writeOptions;
        // Tells the player the place, 1 to 9, that the result took.
        std::function<void(int)> tellPlace;
    };
    TfrmRecords(storage::Options& options, GameSounds& sounds, Ranking ranking);

    static constexpr QPoint DesignPosition{539, 294};

    // Fills the rows from the options list, then takes the stored place.
    void FormCreate() override;

    // Ranks the main window's score; when it enters the table, asks the player's name,
    // puts the result in, refreshes every view of the table and writes the options file,
    // so that a session that ends without the Exit keeps the result. True when it entered.
    bool CheckNewRecord();
    // While a ranking waits for the player's name: timers tick on under the dialog, and
    // the game being ranked may end meanwhile.
    bool isRanking() const { return m_ranking; }
    // Shows the table after a ranking that entered, with the new row marked until the
    // window closes; a window that is open already marks it there.
    void showNewResult();

    platform::PictureControl* FON;
    // Behind the row that the last ranking's result entered, while the window shows it.
    platform::PictureControl* imNewResult;
    // The name labels of places 1 to 9, then their score labels, made and filled from the
    // options when the window first shows or is first asked for them: the start of the
    // game does not lay out eighteen labels that it does not show.
    const std::array<platform::TextLabel*, 18>& RecordLabels();
    platform::PictureControl *imGoHome01, *imGoHome03, *imExit01, *imExit02;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QList<QObject*> accessibleContent() const override;

private:
    void makeRows();
    void fillRows();

    Ranking m_rankingHooks;
    bool m_ranking = false;
    // The row the last ranking entered, until it is shown.
    std::optional<int> m_enteredRow;
    std::array<platform::TextLabel*, 18> m_rows{};
    // The rows stack beneath it, over the new-result marker.
    QWidget* m_aboveRows = nullptr;
};

extern TfrmRecords* frmRecords;

} // namespace zelvo::windows
