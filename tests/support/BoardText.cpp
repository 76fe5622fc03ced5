#include "BoardText.h"

namespace zelvo::test {

Board boardFromRows(const BoardRows& rows)
{
    Board board{};
    for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c)
            board[cellIndex(c, r)] = rows[r].at(c) - '0';
    return board;
}

BoardRows rowsFromBoard(const Board& board)
{
    BoardRows rows;
    for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c)
            rows[r] += static_cast<char>('0' + board[cellIndex(c, r)]);
    return rows;
}

Board diagonalBoard()
{
    Board board{};
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            board[cellIndex(c, r)] = (c + r) % ColourCount;
    return board;
}

} // namespace zelvo::test
