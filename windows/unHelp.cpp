#include "windows/unHelp.h"

#include "windows/AccessibleText.h"
#include "windows/KeyTable.h"
#include "windows/LayoutControls.h"
#include "windows/WindowTexts.h"

#include "windows/Pictures.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace zelvo::windows {

TfrmHelp* frmHelp = nullptr;

namespace {

const QString Window = QStringLiteral("help");

} // namespace

TfrmHelp::TfrmHelp(storage::Options& options, GameSounds& sounds)
    : SideWindow(QSize(layout::HelpWindowWidth, layout::HelpWindowHeight), DesignPosition, storage::Options::HelpLines,
        options, sounds, QCoreApplication::translate("Zelvo", "Помощь"))
{
    setWindowTitle(QStringLiteral("frmHelp"));
    FON = addPicture(this, Window, QStringLiteral("FON"), 0, 0);
    const LayoutControls controls(this, Window, layout::HelpWindow);
    Image3 = controls.picture("Image3");
    Image4 = controls.picture("Image4");
    Tartila01 = controls.picture("Tartila01");
    Image7 = controls.picture("Image7");
    Image8 = controls.picture("Image8");

    setBackground(FON, layout::HelpWindowBandBottom, {Image4, Image8});
    addClosingButton(Image3, Image4, false, QCoreApplication::translate("Zelvo", "Вернуться в игру"));
    addClosingButton(Image7, Image8, false, QCoreApplication::translate("Zelvo", "Закрыть"));
    connect(Tartila01, &platform::PictureControl::clicked, this, &TfrmHelp::Tartila01Click);
    // While its head is down the turtle takes no click, and no press.
    addCommand(new AccessibleCommand({QCoreApplication::translate("Zelvo", "Черепаха"), {Tartila01},
                                         [this] {
                                             if (!Tartila01->isHidden())
                                                 Tartila01Click();
                                         }},
        this));
    connect(&Timer1, &platform::GameTimer::ticked, this, &TfrmHelp::Timer1Timer);

    // The rules first, then the keys one by one, each where the picture shows it: a screen
    // reader that reads the window from top to bottom hears them in that order.
    QStringList rules;
    for (const std::string_view paragraph : texts::HelpRules)
        rules << translatedText(paragraph);
    m_texts.append(new AccessibleText(rules.join(u'\n'), boxRect(layout::HelpRulesBox), this));
    const std::vector<HelpKeyRow> rows = helpKeyRows();
    for (int index = 0; index < int(rows.size()); ++index) {
        QRect place = boxRect(layout::HelpKeysBox);
        place.setTop(place.top() + index * layout::HelpKeyRowPitch);
        place.setHeight(layout::HelpKeyRowPitch);
        m_texts.append(new AccessibleText(
            translatedText(rows[index].keys) + QStringLiteral(" — ") + translatedText(rows[index].action), place,
            this));
    }
}

QList<QObject*> TfrmHelp::accessibleContent() const
{
    return m_texts;
}

void TfrmHelp::Tartila01Click()
{
    // The background draws the turtle with its head down under the raised one. A turtle
    // whose sound would not open keeps its head down for the rest of the run.
    Tartila01->hide();
    if (m_sounds.play(Effect::Turtle))
        Timer1.setEnabled(true);
}

void TfrmHelp::Timer1Timer()
{
    Tartila01->show();
    Timer1.setEnabled(false);
}

} // namespace zelvo::windows
