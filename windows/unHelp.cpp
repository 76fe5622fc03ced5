#include "windows/unHelp.h"

#include "platform/Language.h"
#include "windows/AccessibleText.h"
#include "windows/KeyTable.h"
#include "windows/LayoutControls.h"
#include "windows/WindowTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "windows/Pictures.h"
#include "windows/layout/SideWindowLayouts.h"
#include <algorithm>
#include <vector>

namespace zelvo::windows {

TfrmHelp* frmHelp = nullptr;

namespace {

const QString Window = QStringLiteral("help");

// The key rows as the help shows them, row by row and left to right, one key to a line.
QString keyLines()
{
    std::vector<const KeyEntry*> entries;
    entries.reserve(KeyTable.size());
    for (const KeyEntry& entry : KeyTable)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const KeyEntry* a, const KeyEntry* b) {
        return std::pair(a->helpSpot.row, a->helpSpot.column) < std::pair(b->helpSpot.row, b->helpSpot.column);
    });
    const QStringView edition = storage::rowOf(platform::spokenEdition()).name;
    QStringList lines;
    const auto line = [](const QString& keys, const QString& action) { return keys + QStringLiteral(" — ") + action; };
    for (const KeyEntry* entry : entries) {
        const KeyWords& words = entry->spokenWords(edition);
        lines << line(translatedText(words.keys), translatedText(words.action));
    }
    lines << line(QString::fromStdString(preferenceKeys()), translatedText(PreferenceKeysAction));
    return lines.join(u'\n');
}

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

    QStringList rules;
    for (const std::string_view paragraph : texts::HelpRules)
        rules << translatedText(paragraph);
    m_rules = new AccessibleText(rules.join(u'\n'), QRect(16, 86, 228, 112), this);
    m_keys = new AccessibleText(keyLines(), QRect(16, 200, 228, 86), this);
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
    Timer1.setEnabled(false);
}

} // namespace zelvo::windows
