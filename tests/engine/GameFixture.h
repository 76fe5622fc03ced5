#pragma once

#include "BoardText.h"
#include "FakeFace.h"
#include "engine/Game.h"
#include "error/AppError.h"

#include <gtest/gtest.h>

namespace zelvo::engine {

// A game on the recording face with the calendar stopped at a known second.
class GameFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t Now = 1'700'000'000;

    FakeFace face;
    std::int64_t now = Now;
    Game game{face, [this] { return now; }};

    // A running game on `rows`, no cycle, no selection, score 0, clock 00:00:27.
    void start(const test::BoardRows& rows)
    {
        // As a game loaded from a file, which ends a cycle and a game over.
        game.restore({"0", "00", "00", "27"}, test::boardFromRows(rows));
        if (game.isBallSelected())
            game.StopBounce();
        game.resume();
        face.enabledTimers = {TimerName::Timer};
        face.refusedSwaps = 0;
    }

    // The diagonal board, which holds no run, with some cells painted over.
    static test::BoardRows diagonalWith(std::initializer_list<std::pair<Cell, char>> paint)
    {
        test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
        for (const auto& [cell, colour] : paint)
            rows[cell.row][cell.column] = colour;
        return rows;
    }

    void click(int column, int row) { game.clickCell({column, row}); }

    void runCycle()
    {
        for (int tick = 0; tick < 5; ++tick)
            game.runRemovalPhase();
    }

    int score() const { return std::stoi(face.captions.at(Caption::Score)); }
};

} // namespace zelvo::engine
