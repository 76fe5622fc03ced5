#pragma once

#include "engine/Board.h"

namespace zelvo::test {

// Every neighbour swap from both sides, 224 trials, each followed by a scan of the
// whole board: the plain reading of the rule, kept to check the fast search against.
bool naiveHasMove(const engine::Board& board);

// How many pairs of neighbours leave a run when swapped, each pair swapped once and the
// whole board scanned after it.
int naiveMoveCount(const engine::Board& board);

} // namespace zelvo::test
