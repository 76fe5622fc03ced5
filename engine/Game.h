#pragma once

#include "Board.h"
#include "Clock.h"
#include "ColourGenerator.h"
#include "GameFace.h"

#include <cstdint>
#include <functional>

namespace zelvo {

// Unix time in whole seconds; injected so that a test deals a known board.
using CalendarTime = std::function<std::int64_t()>;

// The game rules over the main window's state: the board, the find, the swap, the removal
// cycle, the move search, the clock and the score. The window forwards its events to the
// methods named after them and shows what the rules tell it through its GameFace.
class Game {
public:
    Game(GameFace& face, CalendarTime now);

    // Cells first stand outside the board, where the window created them.
    static constexpr int DesignLeft = 612;
    static constexpr int DesignTop = 199;
    static int baseLeft(int column) { return 171 + 47 * column; }
    static int baseTop(int row) { return 138 + 47 * row; }

    // The board's share of the window's construction: deals the first board and starts
    // the clock. Runs on that board are cleared but pay nothing.
    void dealFirstBoard();

    void SeedGenerator();
    int DrawColour();
    int FindMatches();

    // A click on the board at window pixels (x, y).
    void Image2Click(int x, int y);
    bool TrySwap(int column, int row);
    void StopBounce();
    void TimerMoveUPTimer();
    void TimerMoveDownTimer();

    void DelTimerTimer();

    bool HasNoMoves();
    void CheckGameOver();
    void EnterGameOver();

    void TimerTimer();
    void AddBonusTime(int seconds);
    void StartNewGame();

    const Board& board() const { return m_board; }
    const RemovalList& removalList() const { return m_removalList; }
    Cell selectedCell() const { return m_selectedCell; }
    int deletePhase() const { return m_deletePhase; }
    bool isBallSelected() const;

    // Puts a board in place, as a loaded game does, each cell showing its ball at rest but
    // for a selected ball, which bounces on.
    void setBoard(const Board& board);
    // Ends a removal cycle under way without clearing or paying anything more: every
    // cell back at rest, and shown unless the game is paused.
    void abortRemovalCycle();

private:
    struct CellGeometry {
        int left = DesignLeft;
        int top = DesignTop;
        int size = 33;
    };

    void dealBoard();
    void placeCell(int index, int left, int top, int size);
    void placeAtBase(int index);
    void showBall(int index);
    ClockValue readClock() const;
    void writeClock(const ClockValue& clock);
    int readInteger(Caption which) const;
    void orderRemovalList();
    void clearAndRefill(const Cell& cell);

    GameFace& m_face;
    CalendarTime m_now;
    ColourGenerator m_generator;
    Board m_board{};
    RemovalList m_removalList;
    Cell m_selectedCell;
    int m_deletePhase = 0;
    std::array<CellGeometry, CellCount> m_cells{};
};

} // namespace zelvo
