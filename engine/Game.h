#pragma once

#include "engine/Board.h"
#include "engine/BoardGeometry.h"
#include "engine/Clock.h"
#include "engine/ColourGenerator.h"
#include "engine/GameFace.h"
#include "engine/Pace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zelvo::engine {

// Unix time in whole seconds; injected so that a test deals a known board.
using CalendarTime = std::function<std::int64_t()>;

// The five ticks of a removal cycle, in their order.
enum class RemovalPhase { Shrink1, Shrink2, Shrink3, Refill, Reveal };

// A selected ball bounces: lifted, until TimerMoveUP lets it down, or let down, until
// TimerMoveDown lifts it again.
enum class Bounce { None, Lifted, Lowered };

// A phase of the removal cycle and each half of a selected ball's bounce last an eighth of
// a second, each on its own: the one changes the removal speed, the other the bounce.
constexpr int RemovalTickMilliseconds = 125;
constexpr int BounceTickMilliseconds = 125;
// A hinted swap flashes slower than a bounce, so that it does not read as a selection.
constexpr int HintTickMilliseconds = 300;

// How long each of the main window's timers waits between two ticks, in milliseconds: the
// clock counts down by the second, the removal and the bounce as above, and the results
// come up a tenth of a second after a game's end.
constexpr int tickInterval(TimerName timer)
{
    switch (timer) {
    case TimerName::Timer:
        return 1000;
    case TimerName::DelTimer:
        return RemovalTickMilliseconds;
    case TimerName::TimerMoveUP:
    case TimerName::TimerMoveDown:
        return BounceTickMilliseconds;
    case TimerName::ShowTimer:
        return 100;
    case TimerName::HintTimer:
        return HintTickMilliseconds;
    }
    return 0;
}

// The score and the clock as their captions show them, leading zeros and all: what a saved
// game keeps and gives back.
struct ScoreAndClock {
    std::string score;
    std::string hours;
    std::string minutes;
    std::string seconds;
    friend bool operator==(const ScoreAndClock&, const ScoreAndClock&) = default;
};

// The game rules and the state of play: the board, the find, the swap, the removal cycle,
// the move search, the clock and the score; whether a ball is selected and how it
// bounces, whether a removal cycle runs, whether the game is paused or over. The window
// forwards its clicks and timer ticks, shows what the rules tell it through its GameFace,
// and keeps only the captions, the store of the score and the clock.
class Game {
public:
    Game(GameFace& face, CalendarTime now);

    // The board's share of the window's construction: deals the first board and starts
    // the clock. Runs on that board are cleared but pay nothing.
    void dealFirstBoard();

    void SeedGenerator();
    int DrawColour();
    int FindMatches();

    // A click on a cell of the board.
    void clickCell(Cell clicked);
    // A ball dragged onto its neighbour: that swap is tried, whatever ball was selected
    // before, as the two clicks of a player who had nothing selected.
    void dragBall(Cell from, Cell onto);
    bool TrySwap(int column, int row);
    void StopBounce();
    // The two ticks of the bounce: TimerMoveUP lets the ball down, TimerMoveDown lifts it.
    void lowerBouncingBall();
    void raiseBouncingBall();

    // One tick of DelTimer: the phase that deletePhase() names. True when it ended the
    // game, for the window to rank it now that the rules are done with the tick.
    bool runRemovalPhase();

    bool HasNoMoves();
    void CheckGameOver();
    // A game ends once, for the first of its endings.
    void EnterGameOver(Ending ending);

    // One tick of the clock's Timer. True when it ended the game, as runRemovalPhase.
    bool tickClock();
    // Shows the player one swap that leaves a run and tells how many the board holds, for
    // HintCost points off the score; refused during a pause, after the end and on a board
    // without a move. Asked during a removal cycle, it is given once the board has settled,
    // unless the player went on first.
    void hint();
    // One tick of HintTimer: the hinted balls flash, HintFlashes times in all.
    void flashHint();
    // The flash ends early: the player has gone on.
    void endHint();
    bool isHinting() const { return m_hint.has_value(); }
    // What a hint costs, in points; a score below it goes down to 0.
    static constexpr int HintCost = 3;
    // How often the hinted balls show themselves swapped: each flash lasts a tick of
    // HintTimer, and so does the gap after it.
    static constexpr int HintFlashes = 4;
    void AddBonusTime(int seconds);
    void StartNewGame();
    // The pause switch: a paused game's clock and bounce stop. A finished game is not
    // paused: false, and nothing changes. Resuming runs the clock of a game not over.
    bool pause();
    void resume();

    // The pace of the next game, new or loaded: the game being played keeps its own, so
    // that a game is ranked in the table of the pace it was played in.
    void choosePace(Pace pace) { m_chosenPace = pace; }
    // The pace of the game being played.
    Pace pace() const { return m_pace; }
    bool isTimed() const { return m_pace != Pace::Untimed; }
    // In the pace that waits for the first move, until that move: the clock has not started.
    bool clockWaits() const { return m_clockWaits; }
    // Whether the clock counts down now: a timed game that is neither over, nor paused,
    // nor waiting for its first move.
    bool clockRuns() const { return isTimed() && !m_clockWaits && !m_paused && !isOver(); }

    // The score and the clock, read from their captions; text that is no number raises the
    // integer error. An untimed game has no clock to read.
    int score() const;
    ClockValue clock() const;
    // An untimed game is kept with the clock a game starts with, so that a saved one
    // loaded in a timed pace plays as a new game's clock would.
    ScoreAndClock scoreAndClock() const;

    const Board& board() const { return m_board; }
    const RemovalList& removalList() const { return m_removalList; }
    Cell selectedCell() const { return m_selectedCell; }
    RemovalPhase deletePhase() const { return m_deletePhase; }
    bool isBallSelected() const { return m_bounce != Bounce::None; }
    Bounce bounce() const { return m_bounce; }
    bool isRemoving() const { return m_removing; }
    bool isPaused() const { return m_paused; }
    bool isOver() const { return m_ending.has_value(); }
    std::optional<Ending> ending() const { return m_ending; }

    // Puts a board in place, as a loaded game does, each cell showing its ball at rest but
    // for a selected ball, which bounces on.
    void setBoard(const Board& board);
    // Ends a removal cycle under way without clearing or paying anything more: every
    // cell back at rest, and shown unless the game is paused.
    void abortRemovalCycle();
    // Puts a saved game in place: a removal cycle under way ends, the score and the clock
    // show the saved texts as they are, unchecked, the board takes the saved balls, and a
    // game that was over plays again, saved as any other. A pause stays. The loaded game
    // is played in the pace chosen: untimed, its clock stands whatever was saved.
    void restore(const ScoreAndClock& shown, const Board& board);

private:
    // Each ball found pays this many points and seconds: a find after a swap or a deal
    // pays one of each, a find after a refill, in a chain, two.
    static constexpr int PaidAfterSwap = 1;
    static constexpr int PaidInAChain = 2;
    // What every game starts with: no points, and 27 seconds on the clock.
    static constexpr long long StartScore = 0;
    static constexpr ClockValue StartClock{0, 0, 27};
    // What each of the three clock captions shows while the clock stands in an untimed game.
    static constexpr const char* StandingClockField = "--";

    void dealBoard();
    bool takesClicks() const;
    std::optional<NoHint> hintRefused(const Moves& moves) const;
    void writeStartValues();
    // A new or loaded game takes the pace chosen.
    void beginInChosenPace();
    void writeStandingClock();
    void setClockRunning();
    void writeScore(long long score);
    // Scans the board into the removal list and starts a removal cycle when it found runs.
    int scanForRemoval();
    // A find after a refill is in a chain, and pays more.
    void payForBalls(int balls, bool inAChain);
    void setLook(int index, geometry::CellLook look);
    void placeAtBase(int index);
    void liftSelected(int steps);
    void showBall(int index);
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
    RemovalPhase m_deletePhase = RemovalPhase::Shrink1;
    bool m_removing = false;
    Bounce m_bounce = Bounce::None;
    bool m_paused = false;
    Pace m_chosenPace = Pace::Timed;
    Pace m_pace = Pace::Timed;
    bool m_clockWaits = false;
    std::optional<Ending> m_ending;
    std::optional<Swap> m_hint;
    // The removal cycle running, and its chains, are the player's swap's.
    bool m_swapPaying = false;
    // A hint asked while balls fell, to be given once they have settled.
    bool m_hintAsked = false;
    // The ticks of HintTimer since the hint was given.
    int m_hintTicks = 0;
    std::array<geometry::CellLook, CellCount> m_looks{};
};

} // namespace zelvo::engine
