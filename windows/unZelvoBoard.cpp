/*
 * Turns presses, drags and accessibility requests on the board into calls on the game, and keeps
 * the keyboard cursor in step with them. Pointer play goes through takeOverFromKeyboard, which
 * clears the cursor and the command ring, while moveCursor and playCellByAccess put the cursor on
 * a cell. Both ways end in updateCursor, which places the cursor picture and decides whether the
 * new cell has to be told.
 */
#include "windows/unZelvo.h"

#include "windows/Announcer.h"
#include "windows/BoardAccessible.h"
#include "windows/CommandRing.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zelvo::windows {

namespace geometry = engine::geometry;

void TfrmZelvo::Image2Click(int x, int y)
{
    takeOverFromKeyboard();
    if (const std::optional<engine::Cell> cell = geometry::cellAt(x, y))
        m_game.clickCell(*cell);
}

void TfrmZelvo::takeOverFromKeyboard()
{
    m_commandRing->clear();
    m_cursor.reset();
    updateCursor();
}

// A ball dragged onto one of its four neighbours tries that swap; any other drag plays
// nothing.
void TfrmZelvo::dropOnBoard(QPoint release)
{
    const std::optional<QPoint> press = std::exchange(m_boardPress, std::nullopt);
    if (!press)
        return;
    // A release over anything but a cell finds no match here, and so does one outside the window,
    // where childAt gives null.
    const auto target = std::ranges::find(CellImages, childAt(release));
    const std::optional<engine::Cell> from = geometry::cellAt(press->x(), press->y());
    if (target == CellImages.end() || !from)
        return;
    const int index = static_cast<int>(target - CellImages.begin());
    const engine::Cell to = engine::cellOf(index);
    // The distances add up to 1 for a side neighbour: column 2, row 3 to column 3, row 3 gives 1,
    // a diagonal step 2, the same cell 0.
    if (std::abs(to.column - from->column) + std::abs(to.row - from->row) != 1)
        return;
    takeOverFromKeyboard();
    m_game.dragBall(*from, to);
}

void TfrmZelvo::moveCursor(CursorStep step)
{
    if (isPaused() || isGameOver())
        return;
    if (!m_cursor) {
        // It appears on the selected ball, or in the top left corner.
        m_cursor = m_game.isBallSelected() ? m_game.selectedCell() : engine::Cell{};
    } else {
        m_cursor->column = std::clamp(m_cursor->column + step.columns, 0, engine::BoardSize - 1);
        m_cursor->row = std::clamp(m_cursor->row + step.rows, 0, engine::BoardSize - 1);
    }
    updateCursor();
}

void TfrmZelvo::playCellByAccess(engine::Cell cell, bool play)
{
    if (isPaused() || isGameOver())
        return;
    m_cursor = cell;
    updateCursor();
    if (play)
        m_game.clickCell(cell);
}

void TfrmZelvo::updateCursor(bool quiet)
{
    if (m_cursor)
        imCursor->move(geometry::BoardLeft + geometry::Pitch * m_cursor->column,
            geometry::BoardTop + geometry::Pitch * m_cursor->row);
    imCursor->setVisible(m_cursor && !isPaused());
    const std::optional<engine::Cell> shown = imCursor->isVisibleTo(this) ? m_cursor : std::nullopt;
    // The exchange stores the new place before either return, so a cursor once recorded as hidden
    // is told again when it reappears on the same cell.
    if (shown == std::exchange(m_toldCursor, shown) || !shown)
        return;
    if (quiet)
        m_toldBall = ballUnderCursor();
    else
        tellCursor();
}

void TfrmZelvo::tellCursor()
{
    m_announcer->releaseFocus();
    m_boardAccessible->announceFocus();
    m_toldBall = ballUnderCursor();
}

} // namespace zelvo::windows
