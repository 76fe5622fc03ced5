#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zelvo::engine {

constexpr int BoardSize = 8;
constexpr int CellCount = BoardSize * BoardSize;
constexpr int ColourCount = 8;

// Colour indices 0..7, column-major: the cell in column c, row r is entry c * 8 + r.
// Saved games store the board in this order, so it is part of the file format.
using Board = std::array<std::int32_t, CellCount>;

constexpr int cellIndex(int column, int row)
{
    return column * BoardSize + row;
}

struct Cell {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell of entry `index`: cellIndex read backwards.
constexpr Cell cellOf(int index)
{
    return {index / BoardSize, index % BoardSize};
}

// Room for the worst find: a board of one colour puts every cell in a row run and a
// column run, 128 entries in all.
struct RemovalList {
    std::array<Cell, 2 * CellCount> entries{};
    std::int32_t count = 0;
};

// Appends every run of three or more to `list` (when given): all row runs first, top row
// first and left to right; then all column runs, left column first and top to bottom.
// A cell where two runs cross stands twice. Returns the number of entries.
int scanRuns(const Board& board, RemovalList* list);

bool hasRun(const Board& board);

// True when some swap of two neighbouring balls leaves a run of three or more anywhere.
bool hasMove(const Board& board);

// A swap of two neighbouring balls: `from` and the ball to its right or below it.
struct Swap {
    Cell from;
    Cell to;
    friend bool operator==(const Swap&, const Swap&) = default;
};

// The swaps that leave a run, each pair of neighbours counted once: how many there are, and
// the first of them as the board is read, row by row from the top and each row from the
// left, a ball's swap to the right before its swap downwards.
struct Moves {
    int count = 0;
    std::optional<Swap> first;
};
Moves findMoves(const Board& board);

} // namespace zelvo::engine
