#pragma once

#include "platform/GameTimer.h"
#include "platform/PictureControl.h"
#include "windows/AccessibleText.h"
#include "windows/SideWindow.h"

namespace zelvo::windows {

// The rules of the game, drawn into the background, and a turtle that dips its head
// and squeaks when clicked.
class TfrmHelp : public SideWindow {
    Q_OBJECT

public:
    TfrmHelp(storage::Options& options, GameSounds& sounds);

    static constexpr QPoint DesignPosition{531, 167};

    platform::PictureControl *FON, *Image3, *Image4, *Tartila01, *Image7, *Image8;
    platform::GameTimer Timer1{100};

    void Tartila01Click();
    void Timer1Timer();

protected:
    QList<QObject*> accessibleContent() const override;

private:
    // The rules, and the list of the keys under them, which the background draws.
    QObject* m_rules;
    AccessibleList* m_keys;
};

extern TfrmHelp* frmHelp;

} // namespace zelvo::windows
