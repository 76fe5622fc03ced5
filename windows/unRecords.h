#pragma once

#include "platform/PictureControl.h"
#include "platform/TextLabel.h"
#include "windows/SideWindow.h"

#include <array>
#include <functional>

namespace zelvo::windows {

// The nine best results, and the ranking of a finished game's score into them.
class TfrmRecords : public SideWindow {
    Q_OBJECT

public:
    // What ranking needs of the main window: its score caption, and a way to show the
    // new best result there.
    struct Ranking {
        std::function<QString()> score;
        std::function<void()> showBestResult;
    };
    TfrmRecords(storage::Options& options, GameSounds& sounds, Ranking ranking);

    static constexpr QPoint DesignPosition{539, 294};

    // Fills the rows from the options list, then takes the stored place.
    void FormCreate() override;

    // Ranks the main window's score; when it enters the table, asks the player's name,
    // puts the result in and refreshes every view of the table. True when it entered.
    // A call made while a ranking waits for the name ranks nothing and returns false.
    bool CheckNewRecord();
    // While a ranking waits for the player's name, whose score has entered the table.
    bool isRanking() const { return m_ranking; }

    platform::PictureControl* FON;
    // The name labels of places 1 to 9, then their score labels.
    std::array<platform::TextLabel*, 18> RecordLabels{};
    platform::PictureControl *imGoHome01, *imGoHome03, *imExit01, *imExit02;

private:
    void fillRows();

    Ranking m_rankingHooks;
    bool m_ranking = false;
};

extern TfrmRecords* frmRecords;

} // namespace zelvo::windows
