#include "windows/unRecords.h"

#include "windows/LayoutControls.h"
#include "windows/Pictures.h"
#include "windows/layout/SideWindowLayouts.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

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
    imNewResult->setGeometry(boxRect(layout::NewResultMarker));
    // The pointer goes through it to the background, as through the rows' labels.
    imNewResult->setEnabled(false);
    const LayoutControls controls(this, Window, layout::RecordsWindow);
    m_aboveRows = qobject_cast<QWidget*>(children().at(children().indexOf(imNewResult) + 1));
    imGoHome01 = controls.picture("imGoHome01");
    imGoHome03 = controls.picture("imGoHome03");
    imExit01 = controls.picture("imExit01");
    imExit02 = controls.picture("imExit02");

    setBackground(FON, layout::RecordsWindowBandBottom, {imExit02, imGoHome03});
    addClosingButton(imGoHome01, imGoHome03, true, QCoreApplication::translate("Zelvo", "Вернуться в игру"));
    addClosingButton(imExit01, imExit02, true, QCoreApplication::translate("Zelvo", "Закрыть"));
}

const std::array<platform::TextLabel*, 18>& TfrmRecords::RecordLabels()
{
    makeRows();
    return m_rows;
}

void TfrmRecords::makeRows()
{
    if (m_rows[0])
        return;
    for (int row = 0; row < storage::Options::Places; ++row) {
        const int top = layout::RecordRowTop + layout::RecordRowPitch * row;
        auto* name = new platform::TextLabel(layout::RecordRowPixels, RowRed, this);
        name->move(layout::RecordNameLeft, top);
        auto* score = new platform::TextLabel(layout::RecordRowPixels, RowRed, this);
        constexpr layout::Box box = layout::RecordScore;
        score->setGeometry(box.left, top, box.width, box.height);
        score->setRightAligned(true);
        m_rows[row] = name;
        m_rows[storage::Options::Places + row] = score;
    }
    for (platform::TextLabel* label : m_rows) {
        label->stackUnder(m_aboveRows);
        // Made while the window shows, they would stay hidden without it.
        label->show();
    }
    fillRows();
}

void TfrmRecords::showEvent(QShowEvent* event)
{
    makeRows();
    SideWindow::showEvent(event);
}

QList<QObject*> TfrmRecords::accessibleContent() const
{
    // Row by row: a place's name, then its score; none before the window first shows.
    QList<QObject*> rows;
    if (!m_rows[0])
        return rows;
    for (int row = 0; row < storage::Options::Places; ++row)
        rows << m_rows[row] << m_rows[storage::Options::Places + row];
    return rows;
}

void TfrmRecords::FormCreate()
{
    fillRows();
    SideWindow::FormCreate();
}

void TfrmRecords::fillRows()
{
    if (!m_rows[0])
        return;
    for (int row = 0; row < storage::Options::Places; ++row) {
        m_rows[row]->setText(m_options.nameText(row));
        m_rows[storage::Options::Places + row]->setText(m_options.scoreText(row));
    }
}

bool TfrmRecords::CheckNewRecord()
{
    const QScopedValueRollback ranking(m_ranking, true);
    m_enteredRow.reset();
    const int score = m_rankingHooks.score();
    const std::optional<int> row = m_options.placeFor(score);
    if (!row)
        return false;
    m_options.insert(*row, m_rankingHooks.askName(), score);
    m_enteredRow = *row;
    fillRows();
    m_rankingHooks.showBestResult();
    m_rankingHooks.writeOptions();
    m_rankingHooks.tellPlace(*row + 1);
    return true;
}

void TfrmRecords::showNewResult()
{
    if (const std::optional<int> row = std::exchange(m_enteredRow, std::nullopt)) {
        imNewResult->move(layout::NewResultMarker.left, layout::NewResultMarker.top + layout::RecordRowPitch * *row);
        imNewResult->show();
    }
    if (!isVisible())
        showModal();
}

void TfrmRecords::hideEvent(QHideEvent* event)
{
    // Shown again, the table is only a table.
    imNewResult->hide();
    SideWindow::hideEvent(event);
}

} // namespace zelvo::windows
