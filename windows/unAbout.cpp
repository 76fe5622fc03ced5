#include "windows/unAbout.h"

#include "windows/Pictures.h"

namespace zelvo::windows {

TfrmAbout* frmAbout = nullptr;

namespace {
const QString Window = QStringLiteral("about");
}

TfrmAbout::TfrmAbout(storage::Options& options, GameSounds& sounds)
    : SideWindow(QSize(274, 295), DesignPosition, storage::Options::AboutLines, options, sounds)
{
    setWindowTitle(QStringLiteral("frmAbout"));
    Image1 = addPicture(this, Window, QStringLiteral("Image1"), 0, 0);
    Image7 = addPicture(this, Window, QStringLiteral("Image7"), 87, 237);
    Image8 = addPicture(this, Window, QStringLiteral("Image8"), 87, 237, false);
    Image2 = addPicture(this, Window, QStringLiteral("Image2"), 237, 1);
    Image3 = addPicture(this, Window, QStringLiteral("Image3"), 237, 1, false);

    nameButton({Image7, Image8}, QStringLiteral("Вернуться в игру"));
    nameButton({Image2, Image3}, QStringLiteral("Закрыть"));
    setBackground(Image1, 18, {Image3, Image8});
    addClosingButton(Image7, Image8, false);
    addClosingButton(Image2, Image3, false);
}

} // namespace zelvo::windows
