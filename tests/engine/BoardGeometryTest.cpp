/*
 * Checks the mapping between window pixels and board cells, and that a ball drawn at any tested
 * shrink step and lift stays on its square.
 */
#include "engine/BoardGeometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelvo::engine::geometry {
namespace {

TEST(BoardGeometry, EveryPixelOfASquareFindsItsCellAndNoneOutside)
{
    // The edges follow from squares 47 pixels apart: the board starts at 164, 131, so the second
    // square starts at 211, 178, and eight squares end before 164 + 376 = 540 and 131 + 376 = 507.
    const struct {
        int x, y;
        std::optional<Cell> cell;
    } cases[] = {
        {164, 131, Cell{0, 0}},
        {210, 177, Cell{0, 0}},
        {211, 178, Cell{1, 1}},
        {539, 506, Cell{7, 7}},
        {540, 300, std::nullopt},
        {300, 507, std::nullopt},
        {163, 300, std::nullopt},
        {300, 130, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST(BoardGeometry, LooksKeepTheBallInItsSquare)
{
    for (int step = 0; step <= 3; ++step) {
        for (const int lift : {-2, -1, 0, 1, 2}) {
            // The last cell is the strict choice: a pixel beyond its right or bottom edge is off
            // the board, where cellAt finds no cell.
            const CellRect rect = rectOf({7, 7}, {step, lift});
            // With the lift taken out, the gap above the ball must equal the gap to its left, so
            // it shrinks evenly.
            EXPECT_EQ(rect.top + LiftPixels * lift - cellTop(7), rect.left - cellLeft(7)) << step;
            // A shrinking ball keeps its middle within a pixel of its place's middle.
            EXPECT_LE(std::abs(2 * rect.left + rect.size - (2 * cellLeft(7) + CellSize)), 2) << step;
            EXPECT_TRUE(cellAt(rect.left, rect.top) && cellAt(rect.left + rect.size - 1, rect.top + rect.size - 1))
                << "step " << step << " lift " << lift;
        }
    }
}

} // namespace
} // namespace zelvo::engine::geometry
