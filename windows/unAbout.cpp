/*
 * Builds the about window in one pass of the constructor: pictures first, then the background and
 * two closing buttons that use them, then the credits as text. The credits are already part of the
 * background drawing, so the text object exists for a screen reader, which gets it through
 * accessibleContent.
 */
#include "windows/unAbout.h"

#include "windows/AccessibleText.h"
#include "windows/LayoutControls.h"
#include "windows/WindowTexts.h"

#include "windows/Pictures.h"
#include "windows/layout/SideWindowLayouts.h"
#include <QCoreApplication>
#include <QStringList>

namespace zelvo::windows {

TfrmAbout* frmAbout = nullptr;

namespace {
const QString Window = QStringLiteral("about");
}

TfrmAbout::TfrmAbout(storage::Options& options, GameSounds& sounds)
    : SideWindow(QSize(layout::AboutWindowWidth, layout::AboutWindowHeight), DesignPosition,
        storage::Options::AboutLines, options, sounds, QCoreApplication::translate("Zelvo", "Об игре"))
{
    setWindowTitle(QStringLiteral("frmAbout"));
    Image1 = addPicture(this, Window, QStringLiteral("Image1"), 0, 0);
    const LayoutControls controls(this, Window, layout::AboutWindow);
    Image7 = controls.picture("Image7");
    Image8 = controls.picture("Image8");
    Image2 = controls.picture("Image2");
    Image3 = controls.picture("Image3");

    // Image3 and Image8 are used twice, here and as the second picture of a button below, so the
    // controls must be assigned before this call.
    setBackground(Window, Image1, layout::AboutWindowBandBottom, {Image3, Image8});
    addClosingButton(Image7, Image8, false, QCoreApplication::translate("Zelvo", "Вернуться в игру"));
    addClosingButton(Image2, Image3, false, QCoreApplication::translate("Zelvo", "Закрыть"));

    QStringList lines;
    for (const std::string_view line : texts::AboutCredits)
        lines << translatedText(line);
    m_credits = new AccessibleText(lines.join(u'\n'), QRect(10, 100, 255, 98), this);
}

QList<QObject*> TfrmAbout::accessibleContent() const
{
    return {m_credits};
}

} // namespace zelvo::windows
