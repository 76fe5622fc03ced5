/*
 * Finds moves by brute force: swap two neighbours on a scratch board, scan all of it for runs,
 * swap back. Both functions depend on that undo, since one scratch board serves all trials.
 */
#include "NaiveMoveSearch.h"

#include <utility>

namespace zelvo::test {

bool naiveHasMove(const engine::Board& board)
{
    engine::Board trial = board;
    for (int r = 0; r < engine::BoardSize; ++r) {
        for (int c = 0; c < engine::BoardSize; ++c) {
            const engine::Cell neighbours[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const engine::Cell& n : neighbours) {
                if (n.column < 0 || n.column >= engine::BoardSize || n.row < 0 || n.row >= engine::BoardSize)
                    continue;
                std::swap(trial[engine::cellIndex(c, r)], trial[engine::cellIndex(n.column, n.row)]);
                // The scan sees the whole board, so a run that stood there before the swap counts
                // as well.
                const bool run = engine::scanRuns(trial, nullptr) > 0;
                // Undone before the result is looked at, so the next trial starts from the given
                // board.
                std::swap(trial[engine::cellIndex(c, r)], trial[engine::cellIndex(n.column, n.row)]);
                if (run)
                    return true;
            }
        }
    }
    return false;
}

int naiveMoveCount(const engine::Board& board)
{
    engine::Board trial = board;
    int count = 0;
    for (int index = 0; index < engine::CellCount; ++index) {
        const engine::Cell cell = engine::cellOf(index);
        // Looking only right and down meets each pair once: 2 * 8 * 7 = 112 swaps.
        for (const engine::Cell& n :
            {engine::Cell{cell.column + 1, cell.row}, engine::Cell{cell.column, cell.row + 1}}) {
            if (n.column >= engine::BoardSize || n.row >= engine::BoardSize)
                continue;
            const int other = engine::cellIndex(n.column, n.row);
            std::swap(trial[index], trial[other]);
            // Adds one for the swap, however many runs it makes.
            count += engine::scanRuns(trial, nullptr) > 0 ? 1 : 0;
            std::swap(trial[index], trial[other]);
        }
    }
    return count;
}

} // namespace zelvo::test
