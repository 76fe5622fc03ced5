#include "windows/BoardAccessible.h"

#include "engine/BoardGeometry.h"
#include "platform/AccessibleMaker.h"
#include "platform/ErrorBox.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include <algorithm>

namespace zelvo::windows {
namespace {

namespace geometry = engine::geometry;
using engine::BoardSize;
using engine::Cell;

// The square of a cell, on the screen.
QRect squareOf(const QWidget* window, Cell cell)
{
    // Column gives x and row gives y in window coordinates. The corner is then mapped, because
    // accessibility rectangles are in screen coordinates. The side is a whole Pitch, so
    // neighbouring squares touch without a gap.
    const QPoint topLeft(
        geometry::BoardLeft + geometry::Pitch * cell.column, geometry::BoardTop + geometry::Pitch * cell.row);
    return QRect(window->mapToGlobal(topLeft), QSize(geometry::Pitch, geometry::Pitch));
}

class TableAccessible : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit TableAccessible(BoardAccessible* board)
        : QAccessibleObject(board)
        , m_board(board)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer, and with two base classes the table part may lie at
        // another address than the object. The cast picks the right one.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::Table; }
    // Once heard, the board goes without a name, as cells without headers: see
    // CellAccessible::columnHeaderCells.
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && !m_board->introduced()
            ? QCoreApplication::translate("Zelvo", "Игровое поле")
            : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_board->window()->isVisible();
        state.multiSelectable = false;
        return state;
    }
    QRect rect() const override
    {
        return squareOf(m_board->window(), {0, 0}).united(squareOf(m_board->window(), {BoardSize - 1, BoardSize - 1}));
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_board->window()); }
    int childCount() const override { return engine::CellCount; }
    // Row by row, as tables are read.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= engine::CellCount)
            return nullptr;
        return cellAt(index / BoardSize, index % BoardSize);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        const Cell cell = m_board->cellOf(child->object());
        return cell.column < 0 ? -1 : cell.row * BoardSize + cell.column;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const std::optional<Cell> cell = geometry::cellAt(
            x - m_board->window()->mapToGlobal(QPoint()).x(), y - m_board->window()->mapToGlobal(QPoint()).y());
        return cell ? cellAt(cell->row, cell->column) : nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // BoardAccessible::cell() indexes its array without a check, so positions outside the
        // board must stop here.
        if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize)
            return nullptr;
        // The row comes first in the table interface, but the column comes first in a Cell.
        return QAccessible::queryAccessibleInterface(m_board->cell({column, row}));
    }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    QString columnDescription(int column) const override
    {
        // Spoken numbers start at one: column 0 is read as 1.
        return QCoreApplication::translate("Zelvo", "Столбец %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        return QCoreApplication::translate("Zelvo", "Строка %1").arg(row + 1);
    }
    // The game gives at most one selected cell, so the count is 0 or 1 and agrees with
    // selectedCells().
    int selectedCellCount() const override { return m_board->game().selected() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (const std::optional<Cell> selected = m_board->game().selected())
            return {cellAt(selected->row, selected->column)};
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Whole rows and columns are never selected: a ball is selected by playing it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    BoardAccessible* m_board;
};

class CellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    CellAccessible(platform::PictureControl* control, BoardAccessible* board)
        : QAccessibleWidget(control, QAccessible::Cell)
        , m_board(board)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        // Other interfaces, the action interface among them, still come from the base class.
        // Without this call doAction() could not be reached.
        return QAccessibleWidget::interface_cast(type);
    }

    // The parent is the table and not the widget that holds the control, which keeps the tree in
    // step with the table's child().
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_board); }
    QRect rect() const override { return squareOf(m_board->window(), cell()); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.selectable = true;
        // The keyboard focus of the control itself does not count: the game's cursor decides. An
        // empty optional equals no cell, so without a cursor no cell is focused, and the same
        // holds for the selection below.
        state.focused = m_board->game().cursor() == cell();
        state.selected = m_board->game().selected() == cell();
        // The selected ball bounces.
        state.animated = state.selected;
        return state;
    }

    // A cell's actions: play it, as Space does on the cursor, or only put the cursor on it.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // The cell is worked out before the callback runs. A name that is neither of the two actions
    // does nothing.
    void doAction(const QString& name) override
    {
        const Cell target = cell();
        if (name == pressAction())
            platform::guarded([&] { m_board->game().play(target); });
        else if (name == setFocusAction())
            platform::guarded([&] { m_board->game().focus(target); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Its name is its colour alone; where it stands is said on request.
    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Description)
            return QAccessibleWidget::text(type);
        return QCoreApplication::translate("Zelvo", "строка %1, столбец %2").arg(cell().row + 1).arg(cell().column + 1);
    }

    // The cell in its table.
    bool isSelected() const override { return state().selected; }
    // Orca takes a table without a name whose first cells name no header for a layout, whose
    // name, role and size it never says; a table with either it introduces at every entry,
    // from Tab or an alert, some 3 s of words before the ball. So the board keeps its name
    // and its headers (the rows' and columns' numbers: Qt tells an empty list as a header)
    // until the screen reader has heard it once; then an empty header tells it there are
    // none, and coming back to the board says the ball alone.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return headers(); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return headers(); }
    int columnIndex() const override { return cell().column; }
    int rowIndex() const override { return cell().row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    Cell cell() const { return m_board->cellOf(object()); }
    QList<QAccessibleInterface*> headers() const
    {
        return m_board->introduced() ? QList<QAccessibleInterface*>{nullptr} : QList<QAccessibleInterface*>{};
    }

    BoardAccessible* m_board;
};

} // namespace

BoardAccessible::BoardAccessible(
    std::array<platform::PictureControl*, engine::CellCount> cells, Game game, QWidget* window)
    : QObject(window)
    , m_cells(cells)
    , m_game(std::move(game))
    , m_window(window)
{
    // Qt keeps the interface it first made for an object, so the makers must be in place before
    // anything asks about these objects. They capture this and are run later, on demand.
    platform::setAccessibleMaker(this, [this](QObject*) { return new TableAccessible(this); });
    for (platform::PictureControl* control : m_cells)
        platform::setAccessibleMaker(control, [this, control](QObject*) { return new CellAccessible(control, this); });
}

platform::PictureControl* BoardAccessible::cell(Cell cell) const
{
    return m_cells[engine::cellIndex(cell.column, cell.row)];
}

Cell BoardAccessible::cellOf(const QObject* control) const
{
    // A linear search over 64 controls. The pointers are only compared, so any QObject may be
    // passed, null included.
    const auto found = std::find(m_cells.begin(), m_cells.end(), control);
    if (found == m_cells.end())
        return {-1, -1};
    const int index = int(found - m_cells.begin());
    // The quotient is the column and the remainder the row: index 10 gives column 1, row 2. This
    // must remain the reverse of engine::cellIndex, which cell() uses. The table's child index is
    // a separate numbering that runs by rows.
    return {index / BoardSize, index % BoardSize};
}

void BoardAccessible::announceFocus()
{
    if (const std::optional<Cell> cursor = m_game.cursor()) {
        // The screen reader has presented the focus told before this one, with the table.
        m_introduced = m_focusTold;
        m_focusTold = true;
        QAccessibleEvent event(cell(*cursor), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccessible::announceSelection()
{
    const std::optional<Cell> selected = m_game.selected();
    // Two empty optionals are equal too, so repeated calls without a change send nothing.
    if (selected == m_toldSelected)
        return;
    // The old cell is reported before the new one. Going from one ball to another sends a removal
    // and then an addition, a first selection only the addition, and a deselection only the
    // removal.
    if (m_toldSelected) {
        QAccessibleEvent removed(cell(*m_toldSelected), QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&removed);
    }
    m_toldSelected = selected;
    if (selected) {
        QAccessibleEvent added(cell(*selected), QAccessible::SelectionAdd);
        QAccessible::updateAccessibility(&added);
    }
}

} // namespace zelvo::windows
