#include "engine/Board.h"

#include <utility>

namespace zelvo::engine {
namespace {

// One line of the board, a row or a column, read through `at(i)` for i in 0..7.
// Runs that start at 6 or 7 cannot reach three balls, hence the bound.
template <typename At, typename Emit> int scanLine(At at, Emit emit)
{
    int found = 0;
    int start = 0;
    while (start < BoardSize - 2) {
        int end = start;
        while (end < BoardSize - 1 && at(end + 1) == at(end))
            ++end;
        if (end - start + 1 >= 3) {
            for (int i = start; i <= end; ++i)
                emit(i);
            found += end - start + 1;
        }
        start = end + 1;
    }
    return found;
}

int scanAll(const Board& board, RemovalList* list)
{
    int count = 0;
    auto add = [&](int column, int row) {
        if (list)
            list->entries[count] = Cell{column, row};
        ++count;
    };
    for (int r = 0; r < BoardSize; ++r)
        scanLine([&](int c) { return board[cellIndex(c, r)]; }, [&](int c) { add(c, r); });
    for (int c = 0; c < BoardSize; ++c)
        scanLine([&](int r) { return board[cellIndex(c, r)]; }, [&](int r) { add(c, r); });
    return count;
}

// The board with a frame two cells wide that matches no colour, so that looking two
// cells past any cell needs no bounds check.
class FramedBoard {
public:
    explicit FramedBoard(const Board& board)
    {
        m_cells.fill(-1);
        for (int c = 0; c < BoardSize; ++c)
            for (int r = 0; r < BoardSize; ++r)
                m_cells[at(c, r)] = board[cellIndex(c, r)];
    }

    // Whether the swap of neighbours a and b lines up three through either moved ball.
    bool swapMakesRun(Cell a, Cell b) const
    {
        const int colourA = m_cells[at(a.column, a.row)];
        const int colourB = m_cells[at(b.column, b.row)];
        const int dc = b.column - a.column;
        const int dr = b.row - a.row;
        return colourA != colourB && (linesUp(a, colourB, dc, dr) || linesUp(b, colourA, -dc, -dr));
    }

private:
    static constexpr int Side = BoardSize + 4;
    static int at(int column, int row) { return (column + 2) * Side + row + 2; }

    // How many balls of `colour` follow (column, row) in direction (dc, dr), two at
    // most: two are all a run of three needs.
    int sameBeyond(int column, int row, int dc, int dr, int colour) const
    {
        if (m_cells[at(column + dc, row + dr)] != colour)
            return 0;
        return m_cells[at(column + 2 * dc, row + 2 * dr)] == colour ? 2 : 1;
    }

    // Whether `colour`, moved into `cell` from the neighbour in direction (dc, dr), lines
    // up three there. That neighbour now holds the other colour, so the run can only
    // extend the other three ways, over cells the swap left alone.
    bool linesUp(Cell cell, int colour, int dc, int dr) const
    {
        const auto beyond
            = [&](int x, int y) { return x == dc && y == dr ? 0 : sameBeyond(cell.column, cell.row, x, y, colour); };
        return beyond(-1, 0) + beyond(1, 0) >= 2 || beyond(0, -1) + beyond(0, 1) >= 2;
    }

    std::array<std::int32_t, Side * Side> m_cells;
};

// Calls `visit` with each swap that leaves a run, in reading order, until it returns false.
template <typename Visit> void visitMoves(const Board& board, Visit visit)
{
    // Each pair of neighbours is tried once: trying it from the other side gives the
    // same board.
    const auto eachPair = [&](auto&& makesRun) {
        for (int r = 0; r < BoardSize; ++r)
            for (int c = 0; c < BoardSize; ++c)
                for (const Cell n : {Cell{c + 1, r}, Cell{c, r + 1}})
                    if (n.column < BoardSize && n.row < BoardSize && makesRun(Cell{c, r}, n) && !visit(Swap{{c, r}, n}))
                        return;
    };
    if (!hasRun(board)) {
        // Without a standing run, a swap can only make one through a ball it moves.
        const FramedBoard framed(board);
        eachPair([&](Cell a, Cell b) { return framed.swapMakesRun(a, b); });
        return;
    }
    // With a run standing, nearly every swap keeps one; the rare swap that breaks it is
    // settled by scanning the whole board.
    Board trial = board;
    eachPair([&](Cell a, Cell b) {
        std::swap(trial[cellIndex(a.column, a.row)], trial[cellIndex(b.column, b.row)]);
        const bool run = hasRun(trial);
        std::swap(trial[cellIndex(a.column, a.row)], trial[cellIndex(b.column, b.row)]);
        return run;
    });
}

} // namespace

int scanRuns(const Board& board, RemovalList* list)
{
    const int count = scanAll(board, list);
    if (list)
        list->count = count;
    return count;
}

bool hasRun(const Board& board)
{
    return scanAll(board, nullptr) > 0;
}

bool hasMove(const Board& board)
{
    bool found = false;
    visitMoves(board, [&](const Swap&) {
        found = true;
        return false;
    });
    return found;
}

Moves findMoves(const Board& board)
{
    Moves moves;
    visitMoves(board, [&](const Swap& swap) {
        if (moves.count++ == 0)
            moves.first = swap;
        return true;
    });
    return moves;
}

} // namespace zelvo::engine
