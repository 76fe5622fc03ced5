#include "BoardText.h"
#include "NaiveMoveSearch.h"
#include "engine/ColourGenerator.h"
#include "engine/Game.h"

#include <benchmark/benchmark.h>

#include <map>

namespace zelvo::engine {
namespace {

Board randomBoard(std::int64_t seed)
{
    ColourGenerator generator;
    generator.seed(seed);
    Board board;
    // Cells are drawn one after another with no check for runs, so a board may already hold some.
    for (auto& cell : board)
        cell = generator.drawColour();
    return board;
}

void findMatchesOnRandomBoards(benchmark::State& state)
{
    std::vector<Board> boards;
    boards.reserve(64);
    for (int i = 0; i < 64; ++i)
        boards.push_back(randomBoard(i));
    RemovalList list;
    std::size_t i = 0;
    // Cycles through the boards of seeds 0 to 63, so that no single layout decides the figure.
    for (auto _ : state) {
        benchmark::DoNotOptimize(scanRuns(boards[i++ % boards.size()], &list));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(findMatchesOnRandomBoards);

// A board without any move is the worst case: every trial has to be made.
void moveSearchWithoutMoves(benchmark::State& state)
{
    // With no run standing, hasMove takes its framed path and tries all 112 neighbour pairs, 56
    // across and 56 down.
    const Board board = test::diagonalBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(hasMove(board));
}
BENCHMARK(moveSearchWithoutMoves);

void naiveMoveSearchWithoutMoves(benchmark::State& state)
{
    const Board board = test::diagonalBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(test::naiveHasMove(board));
}
BENCHMARK(naiveMoveSearchWithoutMoves);

// A window that shows nothing, so that only the rules are measured.
struct SilentFace : GameFace {
    std::map<Caption, std::string> captions{
        {Caption::Score, "0"}, {Caption::Hours, "00"}, {Caption::Minutes, "00"}, {Caption::Seconds, "27"}};

    void setCellPicture(int, int) override { }
    void setCellLook(int, geometry::CellLook) override { }
    void setCellVisible(int, bool) override { }
    std::string caption(Caption which) const override { return captions.at(which); }
    void setCaption(Caption which, const std::string& text) override { captions[which] = text; }
    void setTimerEnabled(TimerName, bool) override { }
    void showGameOver(Ending) override { }
    void hideGameOver() override { }
    void endPause() override { }
    void setSaveEnabled(bool) override { }
    void playSound(Sound) override { }
};

// One whole removal cycle of a row run of three, from the find to the move search.
void wholeRemovalCycle(benchmark::State& state)
{
    test::BoardRows rows = test::rowsFromBoard(test::diagonalBoard());
    rows[4].replace(2, 3, "777");
    const Board board = test::boardFromRows(rows);
    SilentFace face;
    Game game(face, [] { return std::int64_t{1'700'000'000}; });
    for (auto _ : state) {
        // As a loaded game: a game the last round ended plays again.
        game.restore({"0", "00", "00", "27"}, board);
        game.FindMatches();
        for (int tick = 0; tick < 5; ++tick)
            game.runRemovalPhase();
        benchmark::DoNotOptimize(game.board());
    }
}
BENCHMARK(wholeRemovalCycle);

} // namespace
} // namespace zelvo::engine
