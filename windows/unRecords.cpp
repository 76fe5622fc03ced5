/*
 * Shows the results table of the pace being played and ranks a finished game's score into it. The
 * table is fetched through the ranking hooks at each use, so a change of pace needs no notice
 * here. Its labels are made late, by the first show or the first request for them. CheckNewRecord
 * leaves the entered row in m_enteredRow, and showNewResult takes it from there to mark the row
 * and tell the table; hiding the window ends the mark.
 */
#include "windows/unRecords.h"

#include "windows/Announcements.h"
#include "windows/LayoutControls.h"
#include "windows/Pictures.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QShowEvent>

#include <utility>

namespace zelvo::windows {

TfrmRecords* frmRecords = nullptr;

namespace {

const QString Window = QStringLiteral("records");
const QColor RowRed(255, 0, 0);

} // namespace

TfrmRecords::TfrmRecords(storage::Options& options, GameSounds& sounds, Ranking ranking)
    : SideWindow(QSize(layout::RecordsWindowWidth, layout::RecordsWindowHeight), DesignPosition,
        storage::Options::RecordsLines, options, sounds, QCoreApplication::translate("Zelvo", "Рекорды"))
    , m_rankingHooks(std::move(ranking))
{
    setWindowTitle(QStringLiteral("frmRecords"));
    FON = addPicture(this, Window, QStringLiteral("FON"), 0, 0);
    imNewResult = addPicture(this, Window, QStringLiteral("imNewResult"), 0, 0, false);
    imNewResult->setStretch(true);
    // This is the marker's place for row 0; showNewResult moves it down from here by whole rows.
    imNewResult->setGeometry(boxRect(layout::NewResultMarker));
    // The pointer goes through it to the background, as through the rows' labels.
    imNewResult->setEnabled(false);
    const LayoutControls controls(this, Window, layout::RecordsWindow);
    imGoHome01 = controls.picture("imGoHome01");
    imGoHome03 = controls.picture("imGoHome03");
    imExit01 = controls.picture("imExit01");
    imExit02 = controls.picture("imExit02");

    setBackground(Window, FON, layout::RecordsWindowBandBottom, {imExit02, imGoHome03});
    addClosingButton(imGoHome01, imGoHome03, true, QCoreApplication::translate("Zelvo", "Вернуться в игру"));
    addClosingButton(imExit01, imExit02, true, QCoreApplication::translate("Zelvo", "Закрыть"));
}

const std::array<platform::TextLabel*, 18>& TfrmRecords::RecordLabels()
{
    makeTable();
    return m_rows;
}

platform::TextLabel* TfrmRecords::PaceHeading()
{
    makeTable();
    return lblPace;
}

void TfrmRecords::makeTable()
{
    // The heading doubles as the sign that the table is made, so the labels are built once however
    // often this is called.
    if (lblPace)
        return;
    lblPace = new platform::TextLabel(layout::RecordRowPixels, RowRed, this);
    lblPace->setGeometry(boxRect(layout::RecordsPaceHeading));
    lblPace->setRightAligned(true);
    lblPace->setText(QCoreApplication::translate("Zelvo", "Без времени"));
    // Where it stood when it was made with the window: over the new-result marker, under
    // the buttons.
    lblPace->stackUnder(imGoHome01);
    for (int row = 0; row < storage::Options::Places; ++row) {
        const int top = layout::RecordRowTop + layout::RecordRowPitch * row;
        auto* name = new platform::TextLabel(layout::RecordRowPixels, RowRed, this);
        name->move(layout::RecordNameLeft, top);
        auto* score = new platform::TextLabel(layout::RecordRowPixels, RowRed, this);
        constexpr layout::Box box = layout::RecordScore;
        score->setGeometry(box.left, top, box.width, box.height);
        score->setRightAligned(true);
        // Names fill the first half of the array and scores the second: with nine places, row 2
        // has its name at index 2 and its score at index 11.
        m_rows[row] = name;
        m_rows[storage::Options::Places + row] = score;
    }
    for (platform::TextLabel* label : m_rows) {
        // Under the heading, made just after the new-result marker: over the marker.
        label->stackUnder(lblPace);
        // Made while the window shows, they would stay hidden without it.
        label->show();
    }
    fillRows();
}

QList<QObject*> TfrmRecords::accessibleContent() const
{
    // Row by row: a place's name, then its score; none before the window first shows.
    QList<QObject*> rows;
    if (!lblPace)
        return rows;
    // Asks whether the heading itself was hidden, as fillRows does for the timed table, and not
    // whether it is on screen, which also depends on the window.
    if (!lblPace->isHidden())
        rows << lblPace;
    for (int row = 0; row < storage::Options::Places; ++row)
        rows << m_rows[row] << m_rows[storage::Options::Places + row];
    return rows;
}

void TfrmRecords::fillRows()
{
    // A ranking can come before the window has ever shown. There is nothing to fill then, and
    // makeTable fills the rows itself once it has made them.
    if (!lblPace)
        return;
    lblPace->setVisible(m_rankingHooks.untimed());
    const storage::RecordsTable& table = m_rankingHooks.table();
    for (int row = 0; row < storage::Options::Places; ++row) {
        m_rows[row]->setText(table.nameText(row));
        m_rows[storage::Options::Places + row]->setText(table.scoreText(row));
    }
}

bool TfrmRecords::CheckNewRecord(bool resultsFollow)
{
    // Puts the flag back on every way out, the early return included, so isRanking holds only
    // while this call runs.
    const QScopedValueRollback ranking(m_ranking, true);
    // A score that misses the table must not leave the row of an earlier ranking to be marked.
    m_enteredRow.reset();
    // Read once, before the dialog: the score that found the place is the one shown to the player
    // and stored, whatever the game does meanwhile.
    const int score = m_rankingHooks.score();
    storage::RecordsTable& table = m_rankingHooks.table();
    const std::optional<int> row = table.placeFor(score);
    if (!row)
        return false;
    const Keyboard afterName = resultsFollow && !isVisible() ? Keyboard::PassedOn : Keyboard::GivenBack;
    // Rows count from 0 and places from 1, so row 0 is asked about and told as place 1. The table
    // changes only after the dialog has given the name.
    table.insert(*row, m_rankingHooks.askName(score, *row + 1, afterName), score);
    m_enteredRow = *row;
    fillRows();
    m_rankingHooks.showBestResult();
    m_rankingHooks.writeOptions();
    m_rankingHooks.tellPlace(*row + 1);
    return true;
}

void TfrmRecords::showNewResult()
{
    // Takes the row out as it marks it, so one ranking is marked by one call. The mark is set
    // before the table is told, since tellTable reads it.
    m_markedRow = std::exchange(m_enteredRow, std::nullopt);
    if (m_markedRow) {
        imNewResult->move(
            layout::NewResultMarker.left, layout::NewResultMarker.top + layout::RecordRowPitch * *m_markedRow);
        imNewResult->show();
    }
    // Open already, the window tells its table anew.
    if (isVisible())
        tellTable();
    else
        showModal();
}

void TfrmRecords::tellTable()
{
    const storage::RecordsTable& table = m_rankingHooks.table();
    std::vector<announcements::RecordRow> rows;
    rows.reserve(storage::Options::Places);
    for (int row = 0; row < storage::Options::Places; ++row)
        rows.push_back({table.playerName(row), table.scoreText(row)});
    const QString said = announcements::records(rows, m_markedRow);
    // The untimed table says which it is first, as its heading shows.
    sayOnceActive(m_rankingHooks.untimed() ? lblPace->text() + QStringLiteral(". ") + said : said);
}

void TfrmRecords::showEvent(QShowEvent* event)
{
    makeTable();
    // Needed on later shows, when makeTable returns at once but the pace or the results may have
    // changed.
    fillRows();
    // A spontaneous event comes from the window system, as when a minimized window is restored,
    // and does not repeat the table.
    if (!event->spontaneous())
        tellTable();
    SideWindow::showEvent(event);
}

void TfrmRecords::hideEvent(QHideEvent* event)
{
    // Shown again, the table is only a table.
    imNewResult->hide();
    m_markedRow.reset();
    SideWindow::hideEvent(event);
}

} // namespace zelvo::windows
