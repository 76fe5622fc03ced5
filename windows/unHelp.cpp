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

    setBackground(Window, FON, layout::HelpWindowBandBottom, {Image4, Image8});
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

    // A screen reader speaks the rules as the window opens, and the keys, a list under
    // them, one at a time as the player goes through it: each entry where the picture
    // shows it, so that a review of the window line by line reads one entry to a line.
    QStringList rules;
    for (const std::string_view paragraph : texts::HelpRules)
        rules << translatedText(paragraph);
    m_rules = new AccessibleText(rules.join(u'\n'), boxRect(layout::HelpRulesBox), this);
    const std::vector<HelpKeyRow> rows = helpKeyRows();
    QRect row = boxRect(layout::HelpKeysBox);
    row.setHeight(layout::HelpKeyRowPitch);
    m_keys = new AccessibleList(QCoreApplication::translate("Zelvo", "Клавиши"),
        row.adjusted(0, 0, 0, layout::HelpKeyRowPitch * (int(rows.size()) - 1)), this);
    for (const HelpKeyRow& keys : rows) {
        m_keys->add(translatedText(keys.keys) + QStringLiteral(" — ") + translatedText(keys.action), row);
        row.translate(0, layout::HelpKeyRowPitch);
    }
}

QList<QObject*> TfrmHelp::accessibleContent() const
{
    return {m_rules, m_keys};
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
    // Left running, the timer would keep ticking, and a tick soon after the next click would cut
    // that dip short.
    Timer1.setEnabled(false);
}

} // namespace zelvo::windows
