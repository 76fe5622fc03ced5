#pragma once

#include "engine/Board.h"

#include <array>
#include <string>

namespace zelvo::test {

// Eight rows of eight colour digits, top row first, as the board looks on screen.
using BoardRows = std::array<std::string, engine::BoardSize>;

engine::Board boardFromRows(const BoardRows& rows);
BoardRows rowsFromBoard(const engine::Board& board);

// A board without a run and without any move: colour (column + row) mod 8.
engine::Board diagonalBoard();

// The diagonal board but for row 7, "70120050": its only move swaps the two bottom-right
// balls, lining up the 0s around column 6.
BoardRows cornerMoveBoard();

} // namespace zelvo::test
