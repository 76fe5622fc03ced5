#pragma once

#include "engine/Board.h"

namespace zelvo::test {

// Every neighbour swap from both sides, 224 trials, each followed by a scan of the
// whole board: the plain reading of the rule, kept to check the fast search against.
bool naiveHasMove(const engine::Board& board);

} // namespace zelvo::test
