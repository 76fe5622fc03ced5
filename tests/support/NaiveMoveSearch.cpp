#include "NaiveMoveSearch.h"

#include <utility>

namespace zelvo::test {

bool naiveHasMove(const Board& board)
{
    Board trial = board;
    for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
            const Cell neighbours[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const Cell& n : neighbours) {
                if (n.column < 0 || n.column >= BoardSize || n.row < 0 || n.row >= BoardSize)
                    continue;
                std::swap(trial[cellIndex(c, r)], trial[cellIndex(n.column, n.row)]);
                const bool run = scanRuns(trial, nullptr) > 0;
                std::swap(trial[cellIndex(c, r)], trial[cellIndex(n.column, n.row)]);
                if (run)
                    return true;
            }
        }
    }
    return false;
}

} // namespace zelvo::test
