#include "windows/unRecords.h"

#include "windows/Pictures.h"
#include "windows/un_Dialog.h"

#include <QScopedValueRollback>

namespace zelvo::windows {

TfrmRecords* frmRecords = nullptr;

namespace {

const QString Window = QStringLiteral("records");
const QColor RowRed(255, 0, 0);
constexpr int RowPixels = 13;

} // namespace

TfrmRecords::TfrmRecords(storage::Options& options, GameSounds& sounds, Ranking ranking)
    : SideWindow(QSize(372, 458), DesignPosition, storage::Options::RecordsLines, options, sounds)
    , m_rankingHooks(std::move(ranking))
{
    setWindowTitle(QStringLiteral("frmRecords"));
    FON = addPicture(this, Window, QStringLiteral("FON"), 0, 0);
    for (int row = 0; row < storage::Options::Places; ++row) {
        auto* name = new platform::TextLabel(RowPixels, RowRed, this);
        name->move(32, 136 + 24 * row);
        name->setText(QStringLiteral("%1. Неизвестный").arg(row + 1));
        auto* score = new platform::TextLabel(RowPixels, RowRed, this);
        score->setGeometry(250, 136 + 24 * row, 90, 16);
        score->setRightAligned(true);
        score->setText(QStringLiteral("0000000000"));
        RecordLabels[row] = name;
        RecordLabels[storage::Options::Places + row] = score;
    }
    imGoHome01 = addPicture(this, Window, QStringLiteral("imGoHome01"), 136, 400);
    imGoHome03 = addPicture(this, Window, QStringLiteral("imGoHome03"), 136, 400);
    imExit01 = addPicture(this, Window, QStringLiteral("imExit01"), 339, 8);
    imExit02 = addPicture(this, Window, QStringLiteral("imExit02"), 339, 8, false);

    nameButton({imGoHome01, imGoHome03}, QStringLiteral("Вернуться в игру"));
    nameButton({imExit01, imExit02}, QStringLiteral("Закрыть"));
    setBackground(FON, 27, {imExit02, imGoHome03});
    addClosingButton(imGoHome01, imGoHome03, true);
    addClosingButton(imExit01, imExit02, true);
}

void TfrmRecords::FormCreate()
{
    fillRows();
    SideWindow::FormCreate();
}

void TfrmRecords::fillRows()
{
    for (int row = 0; row < storage::Options::Places; ++row) {
        RecordLabels[row]->setText(m_options.nameText(row));
        RecordLabels[storage::Options::Places + row]->setText(m_options.scoreText(row));
    }
}

bool TfrmRecords::CheckNewRecord()
{
    // The game being ranked can end while its player types the name (a removal cycle
    // runs on under the dialog); that end must not rank the same score again.
    if (m_ranking)
        return false;
    const QScopedValueRollback ranking(m_ranking, true);
    const int score = m_rankingHooks.score();
    const std::optional<int> row = m_options.placeFor(score);
    if (!row)
        return false;
    frmDialog->showModal();
    m_options.insert(*row, frmDialog->Edit1->text(), score);
    fillRows();
    m_rankingHooks.showBestResult();
    m_rankingHooks.writeOptions();
    return true;
}

} // namespace zelvo::windows
