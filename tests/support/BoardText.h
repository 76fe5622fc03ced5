#pragma once

#include "engine/Board.h"

#include <array>
#include <string>

namespace zelvo::test {

// Eight rows of eight colour digits, top row first, as the board looks on screen.
using BoardRows = std::array<std::string, BoardSize>;

Board boardFromRows(const BoardRows& rows);
BoardRows rowsFromBoard(const Board& board);

// A board without a run and without any move: colour (column + row) mod 8.
Board diagonalBoard();

} // namespace zelvo::test
