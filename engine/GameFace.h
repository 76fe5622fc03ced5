#pragma once

#include "engine/Board.h"
#include "engine/BoardGeometry.h"
#include "engine/Clock.h"

#include <array>
#include <string>

namespace zelvo::engine {

// The main window's timers that the game rules start and stop.
enum class TimerName { Timer, DelTimer, TimerMoveUP, TimerMoveDown, ShowTimer, HintTimer };

// The four captions that hold the score and the clock. They are the only store of
// those values: the rules read them back and parse them on every use.
enum class Caption { Score, Hours, Minutes, Seconds };

enum class Sound { Selection, Removal };

// Why a game ended: its clock ran out, or no swap could make a run any more.
enum class Ending { TimeUp, NoMoves };

// A hint given: one swap that leaves a run, how many such swaps the board holds, and the
// points it took off the score, fewer than its price only where the score had fewer.
struct Hint {
    Swap swap;
    int movesLeft = 0;
    int pointsTaken = 0;
};

// Why a hint was refused: nothing is shown then, and nothing is paid.
enum class NoHint { Paused, Over, NoMoves };

// What the game rules tell the main window to show, and the captions they read back.
//
// The window owns every control, timer and player; the game owns the board, the state of
// play, and decides. The rules ask the window nothing but the captions, which are the only
// store of the score and the clock; everything else here is the window being told. Each
// call happens inside a handler that the window dispatched (a click, a timer tick, the
// window's construction), on the one user-interface thread, and acts at once: none opens
// a window or waits. A call may raise zelvo::AppError (a caption that is not a number, a
// sound that cannot play); the rules let it pass, so the rest of that handler is skipped,
// and the window's guard shows it. Nothing here is called from anywhere else.
class GameFace {
public:
    virtual ~GameFace() = default;

    // Cell `index` (column * 8 + row) shows the ball picture of `colour` 0..7.
    virtual void setCellPicture(int index, int colour) = 0;
    // Cell `index` takes `look`; the window draws it where geometry::rectOf says. Cells
    // stand outside the board until their first look.
    virtual void setCellLook(int index, geometry::CellLook look) = 0;
    virtual void setCellVisible(int index, bool visible) = 0;

    // Caption text exactly as shown; the rules parse it themselves.
    virtual std::string caption(Caption which) const = 0;
    virtual void setCaption(Caption which, const std::string& text) = 0;

    // Enabling a running timer changes nothing: its next tick stays where it was.
    virtual void setTimerEnabled(TimerName timer, bool enabled) = 0;

    // The game has ended, for the reason its sign tells; the sign shows until a new game
    // or a loaded one takes its place.
    virtual void showGameOver(Ending ending) = 0;
    virtual void hideGameOver() = 0;
    // A new game is not paused: the pause sign goes and the pause switch takes its running
    // look. The cells are the rules' to show.
    virtual void endPause() = 0;
    virtual void setSaveEnabled(bool enabled) = 0;

    // Asks for a sound; whether it sounds with the switch off is the window's to know.
    virtual void playSound(Sound sound) = 0;
    // A find has paid `paid` points and as many seconds; one in a chain pays double.
    // For the window to tell the player who cannot see the captions change.
    virtual void tellPaid(int paid, bool inAChain)
    {
        static_cast<void>(paid);
        static_cast<void>(inAChain);
    }
    // Two neighbours were swapped and made no run, so they went back: nothing on the board
    // shows it to a player who cannot see the balls.
    virtual void tellSwapRefused() { }

    // A hint was given, or refused and why, for the window to tell the player.
    virtual void tellHint(const Hint&) { }
    virtual void tellNoHint(NoHint) { }
    // The two balls of a hinted swap flash: lit (true), each shows the other's ball, as if
    // swapped, and unlit its own. The board itself is not changed.
    virtual void flashHint(const Swap&, bool) { }
    // The clock has come down to a moment that warns of its end.
    virtual void warnTimeLeft(const ClockValue&) { }

    // What moved, for a window that shows the balls on their way between two ticks. The
    // rules, the ticks and what each tick leaves are the same whether it shows them or not.
    //
    // Two neighbours have exchanged their balls by a swap that stands.
    virtual void showSwap(Cell, Cell) { }
    // A refill is done: for each cell, the row its ball stood in before it, its own row
    // for a ball that stayed, a row above the board (negative) for a new ball.
    virtual void showFalls(const std::array<int, CellCount>&) { }
    // The refill made new runs: a chain, which pays double.
    virtual void showChain(const RemovalList&) { }
};

} // namespace zelvo::engine
