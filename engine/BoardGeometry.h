#pragma once

#include "engine/Board.h"

#include <optional>

// Where the board and its balls stand in the main window, in window pixels. The window,
// the art tool that draws the board under the balls, and the tests share this one
// header; the game rules never see a pixel, only cells and looks.
namespace zelvo::engine::geometry {

// The squares of the board: the first at (164, 131), one every 47 pixels.
constexpr int BoardLeft = 164;
constexpr int BoardTop = 131;
constexpr int Pitch = 47;
// A ball at rest: 33 pixels square, 7 pixels into its square.
constexpr int CellSize = 33;
constexpr int CellInset = 7;
// Where the cells stand before the first board is dealt, outside the board.
constexpr int DesignLeft = 612;
constexpr int DesignTop = 199;

constexpr int cellLeft(int column)
{
    return BoardLeft + CellInset + Pitch * column;
}
constexpr int cellTop(int row)
{
    return BoardTop + CellInset + Pitch * row;
}

// The cell whose square holds the window pixel (x, y), if any.
constexpr std::optional<Cell> cellAt(int x, int y)
{
    if (x < BoardLeft || y < BoardTop)
        return std::nullopt;
    const Cell cell{(x - BoardLeft) / Pitch, (y - BoardTop) / Pitch};
    if (cell.column >= BoardSize || cell.row >= BoardSize)
        return std::nullopt;
    return cell;
}

// How a ball is drawn: at rest, shrunk by one of the removal cycle's three steps, and
// lifted by its bounce (positive lifts it up, negative lets it down).
struct CellLook {
    int shrinkStep = 0; // 0 at rest, 1 to 3 while it is being removed
    int lift = 0; // in steps of LiftPixels
    friend bool operator==(const CellLook&, const CellLook&) = default;
};
constexpr int LiftPixels = 2;
constexpr CellLook AtRest{};

struct CellRect {
    int left;
    int top;
    int size;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// The square a ball of `look` takes in `cell`. A shrinking ball keeps its middle within
// a pixel of the middle of its place.
constexpr CellRect rectOf(Cell cell, CellLook look)
{
    constexpr CellRect steps[] = {{0, 0, CellSize}, {5, 5, 22}, {10, 10, 11}, {13, 13, 6}};
    const CellRect& step = steps[look.shrinkStep];
    return {cellLeft(cell.column) + step.left, cellTop(cell.row) + step.top - LiftPixels * look.lift, step.size};
}

} // namespace zelvo::engine::geometry
