#pragma once

#include "platform/PictureControl.h"
#include "windows/SideWindow.h"

namespace zelvo::windows {

// The title art and the credits, drawn into the background.
class TfrmAbout : public SideWindow {
    Q_OBJECT

public:
    TfrmAbout(storage::Options& options, GameSounds& sounds);

    static constexpr QPoint DesignPosition{361, 242};

    platform::PictureControl *Image1, *Image7, *Image8, *Image2, *Image3;

protected:
    QList<QObject*> accessibleContent() const override;

private:
    // The credits, which the background draws.
    QObject* m_credits;
};

extern TfrmAbout* frmAbout;

} // namespace zelvo::windows
