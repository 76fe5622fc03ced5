/*
 * Turns boards into rows of digits and back, so that tests can state positions as text, and builds
 * two boards with known moves.
 */
#include "BoardText.h"

namespace zelvo::test {

engine::Board boardFromRows(const BoardRows& rows)
{
    engine::Board board{};
    // at() throws on a row that is too short; the digits themselves are not checked.
    for (int r = 0; r < engine::BoardSize; ++r)
        for (int c = 0; c < engine::BoardSize; ++c)
            board[engine::cellIndex(c, r)] = rows[r].at(c) - '0';
    return board;
}

BoardRows rowsFromBoard(const engine::Board& board)
{
    BoardRows rows;
    for (int r = 0; r < engine::BoardSize; ++r)
        for (int c = 0; c < engine::BoardSize; ++c)
            rows[r] += static_cast<char>('0' + board[engine::cellIndex(c, r)]);
    return rows;
}

engine::Board diagonalBoard()
{
    engine::Board board{};
    // Equal colours lie only on slanting lines, so side neighbours always differ.
    for (int c = 0; c < engine::BoardSize; ++c)
        for (int r = 0; r < engine::BoardSize; ++r)
            board[engine::cellIndex(c, r)] = (c + r) % engine::ColourCount;
    return board;
}

BoardRows cornerMoveBoard()
{
    BoardRows rows = rowsFromBoard(diagonalBoard());
    rows[7] = "70120050";
    return rows;
}

} // namespace zelvo::test
