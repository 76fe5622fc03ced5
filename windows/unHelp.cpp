#include "windows/unHelp.h"

#include "windows/Pictures.h"

namespace zelvo::windows {

TfrmHelp* frmHelp = nullptr;

namespace {
const QString Window = QStringLiteral("help");
}

TfrmHelp::TfrmHelp(storage::Options& options, GameSounds& sounds)
    : SideWindow(QSize(259, 369), DesignPosition, storage::Options::HelpLines, options, sounds)
{
    setWindowTitle(QStringLiteral("frmHelp"));
    FON = addPicture(this, Window, QStringLiteral("FON"), 0, 0);
    Image3 = addPicture(this, Window, QStringLiteral("Image3"), 88, 312);
    Image4 = addPicture(this, Window, QStringLiteral("Image4"), 88, 312, false);
    Tartila01 = addPicture(this, Window, QStringLiteral("Tartila01"), 152, 32);
    Image7 = addPicture(this, Window, QStringLiteral("Image7"), 223, 3);
    Image8 = addPicture(this, Window, QStringLiteral("Image8"), 223, 3, false);

    nameButton({Image3, Image4}, QStringLiteral("Вернуться в игру"));
    nameButton({Image7, Image8}, QStringLiteral("Закрыть"));
    nameButton({Tartila01}, QStringLiteral("Черепаха"));
    setBackground(FON, 18, {Image4, Image8});
    addClosingButton(Image3, Image4, false);
    addClosingButton(Image7, Image8, false);
    connect(Tartila01, &platform::PictureControl::clicked, this, &TfrmHelp::Tartila01Click);
    connect(&Timer1, &platform::GameTimer::ticked, this, &TfrmHelp::Timer1Timer);
}

void TfrmHelp::Tartila01Click()
{
    // The background draws the turtle with its head down under the raised one.
    Tartila01->hide();
    m_sounds.play(Effect::Turtle);
    Timer1.setEnabled(true);
}

void TfrmHelp::Timer1Timer()
{
    Tartila01->show();
    Timer1.setEnabled(false);
}

} // namespace zelvo::windows
