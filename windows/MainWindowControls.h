#pragma once

#include "engine/Game.h"
#include "platform/GameTimer.h"
#include "platform/PictureControl.h"
#include "platform/TextLabel.h"

#include <QPixmap>

#include <array>

namespace zelvo::windows {

class MotionLayer;

// The main window's controls and timers, by the names the game gives them. The window
// keeps them to itself: through TfrmZelvo::controls others may look at them and work
// them, as the tests and the bench do, but neither replace them nor switch the timers.
struct MainWindowControls {
    platform::PictureControl* FON;
    std::array<platform::PictureControl*, engine::CellCount> CellImages{};
    // The balls on their way between the board's ticks, while the player wants to see them.
    MotionLayer* motionLayer;
    // The keyboard's cursor: a frame around one cell, shown from the first arrow key.
    platform::PictureControl* imCursor;
    std::array<QPixmap, engine::ColourCount> BallImages;
    platform::TextLabel* Label2;
    platform::PictureControl *imHelpMe01, *imRecords01, *imRules01, *imNewGame01;
    platform::TextLabel* Label1;
    platform::PictureControl *imExit01, *imMinimize01;
    platform::PictureControl *imNewGame03, *imRecords03, *imHelpMe03, *imRules03, *imMinimize03, *imExit03;
    platform::PictureControl* imGameOver;
    platform::TextLabel *lblTime_H, *Label3, *lblTime_M, *Label5, *lblTime_S;
    platform::PictureControl* imPause;
    platform::PictureControl *imMPause3, *imMPause2, *imMSound3, *imMSound2, *imMLoad3, *imMLoad2, *imMSave3, *imMSave2;
    platform::PictureControl *imMPause1, *imMSound1, *imMLoad1, *imMSave1;

    platform::GameTimer Timer{engine::tickInterval(engine::TimerName::Timer)};
    platform::GameTimer DelTimer{engine::tickInterval(engine::TimerName::DelTimer)};
    platform::GameTimer TimerMoveUP{engine::tickInterval(engine::TimerName::TimerMoveUP)};
    platform::GameTimer TimerMoveDown{engine::tickInterval(engine::TimerName::TimerMoveDown)};
    platform::GameTimer ShowTimer{engine::tickInterval(engine::TimerName::ShowTimer)};
    platform::GameTimer HintTimer{engine::tickInterval(engine::TimerName::HintTimer)};
};

} // namespace zelvo::windows
