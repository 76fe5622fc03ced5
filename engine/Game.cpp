#include "engine/Game.h"

#include "engine/Integers.h"

#include <algorithm>
#include <span>
#include <utility>

namespace zelvo::engine {

namespace {

// Where each ball of a refill came from, followed entry by entry as the refill moves them.
class FallTracker {
public:
    FallTracker()
    {
        for (int index = 0; index < CellCount; ++index)
            m_fromRow[index] = index % BoardSize;
    }

    // The ball of `cell` is gone, those above dropped one cell, and a new one is at the top.
    void cleared(const Cell& cell)
    {
        // Goes upwards from the cleared cell, so each row is read before it is overwritten.
        for (int row = cell.row; row >= 1; --row)
            m_fromRow[cellIndex(cell.column, row)] = m_fromRow[cellIndex(cell.column, row - 1)];
        m_fromRow[cellIndex(cell.column, 0)] = NewBall;
    }

    // The new balls of a column come down together, from as many rows above the board as
    // there are of them.
    std::array<int, CellCount> fromRows() const
    {
        // New balls enter at row 0 and are only pushed down by later ones, so they fill the top of
        // a column without gaps. With two of them, rows 0 and 1 become -2 and -1.
        std::array<int, CellCount> rows = m_fromRow;
        for (int column = 0; column < BoardSize; ++column) {
            const auto first = rows.begin() + cellIndex(column, 0);
            const auto newBalls = static_cast<int>(std::count(first, first + BoardSize, NewBall));
            for (int row = 0; row < newBalls; ++row)
                rows[cellIndex(column, row)] = row - newBalls;
        }
        return rows;
    }

private:
    // A marker that no real row equals; fromRows() replaces it before the rows are handed out.
    static constexpr int NewBall = -1000;
    std::array<int, CellCount> m_fromRow{};
};

} // namespace

Game::Game(GameFace& face, CalendarTime now)
    : m_face(face)
    , m_now(std::move(now))
{
}

void Game::dealFirstBoard()
{
    m_removalList.count = 0;
    m_selectedCell = Cell{};
    m_deletePhase = RemovalPhase::Shrink1;
    beginInChosenPace();
    dealBoard();
    // This find pays into the captions the window was designed with; the start values
    // written next wipe that out, so a first board's runs are cleared for nothing.
    FindMatches();
    writeStartValues();
    setClockRunning();
}

void Game::writeStartValues()
{
    writeScore(StartScore);
    if (isTimed())
        writeClock(StartClock);
    else
        writeStandingClock();
}

void Game::beginInChosenPace()
{
    m_pace = m_chosenPace;
    m_clockWaits = m_pace == Pace::TimedFromFirstMove;
}

void Game::writeStandingClock()
{
    for (const Caption field : {Caption::Hours, Caption::Minutes, Caption::Seconds})
        m_face.setCaption(field, StandingClockField);
}

void Game::setClockRunning()
{
    m_face.setTimerEnabled(TimerName::Timer, clockRuns());
}

void Game::dealBoard()
{
    // The 64 draws follow the seeding in index order, so one calendar second always
    // deals one board.
    SeedGenerator();
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            const int index = cellIndex(c, r);
            // A bouncing ball bounces on from its place at rest.
            setLook(index, geometry::AtRest);
            m_board[index] = DrawColour();
            showBall(index);
        }
    }
}

void Game::SeedGenerator()
{
    m_generator.seed(m_now());
}

int Game::DrawColour()
{
    return m_generator.drawColour();
}

int Game::FindMatches()
{
    const int balls = scanForRemoval();
    if (balls > 0)
        payForBalls(balls, false);
    return balls;
}

int Game::scanForRemoval()
{
    const int balls = scanRuns(m_board, &m_removalList);
    if (balls > 0) {
        m_removing = true;
        m_face.setTimerEnabled(TimerName::DelTimer, true);
    }
    return balls;
}

void Game::payForBalls(int balls, bool inAChain)
{
    const int paid = balls * (inAChain ? PaidInAChain : PaidAfterSwap);
    if (isTimed())
        AddBonusTime(paid);
    writeScore(std::min<long long>(static_cast<long long>(score()) + paid, LargestCount));
    // Runs a new board clears by itself are no move of the player's, who is only told of
    // what a swap won.
    if (m_swapPaying)
        m_face.tellPaid(paid, inAChain);
}

int Game::score() const
{
    return readInteger(Caption::Score);
}

void Game::writeScore(long long score)
{
    m_face.setCaption(Caption::Score, std::to_string(score));
}

// No click plays during a removal cycle or after the end.
bool Game::takesClicks() const
{
    return !m_removing && !isOver();
}

void Game::clickCell(Cell clicked)
{
    endHint();
    if (!takesClicks())
        return;
    // The board has been heard: the first move starts the clock that waited for it.
    if (std::exchange(m_clockWaits, false))
        setClockRunning();
    m_face.playSound(Sound::Selection);
    if (isBallSelected()) {
        StopBounce();
        if (clicked == m_selectedCell)
            return;
        if (TrySwap(clicked.column, clicked.row))
            return;
    }
    m_selectedCell = clicked;
    liftSelected(1);
    m_bounce = Bounce::Lifted;
    m_face.setTimerEnabled(TimerName::TimerMoveUP, true);
}

void Game::dragBall(Cell from, Cell onto)
{
    // Only a board that takes clicks may have its selection ended by a drag.
    if (!takesClicks())
        return;
    if (isBallSelected() && m_selectedCell != from)
        StopBounce();
    if (!isBallSelected())
        clickCell(from);
    clickCell(onto);
}

bool Game::TrySwap(int column, int row)
{
    const auto [sc, sr] = m_selectedCell;
    const bool neighbour
        = (column == sc && (row == sr - 1 || row == sr + 1)) || (row == sr && (column == sc - 1 || column == sc + 1));
    if (!neighbour)
        return false;
    const int selected = cellIndex(sc, sr);
    const int clicked = cellIndex(column, row);
    std::swap(m_board[selected], m_board[clicked]);
    m_swapPaying = true;
    if (FindMatches() > 0) {
        showBall(selected);
        showBall(clicked);
        m_face.showSwap(m_selectedCell, {column, row});
        return true;
    }
    std::swap(m_board[selected], m_board[clicked]);
    m_swapPaying = false;
    m_face.tellSwapRefused();
    return false;
}

void Game::StopBounce()
{
    m_bounce = Bounce::None;
    m_face.setTimerEnabled(TimerName::TimerMoveUP, false);
    m_face.setTimerEnabled(TimerName::TimerMoveDown, false);
    const int index = cellIndex(m_selectedCell.column, m_selectedCell.row);
    setLook(index, {m_looks[index].shrinkStep, 0});
    showBall(index);
}

void Game::lowerBouncingBall()
{
    liftSelected(-2);
    m_bounce = Bounce::Lowered;
    m_face.setTimerEnabled(TimerName::TimerMoveUP, false);
    m_face.setTimerEnabled(TimerName::TimerMoveDown, true);
}

void Game::raiseBouncingBall()
{
    liftSelected(2);
    m_bounce = Bounce::Lifted;
    m_face.setTimerEnabled(TimerName::TimerMoveDown, false);
    m_face.setTimerEnabled(TimerName::TimerMoveUP, true);
}

void Game::liftSelected(int steps)
{
    const int index = cellIndex(m_selectedCell.column, m_selectedCell.row);
    setLook(index, {m_looks[index].shrinkStep, m_looks[index].lift + steps});
}

bool Game::runRemovalPhase()
{
    const bool wasOver = isOver();
    const auto entries
        = [this] { return std::span(m_removalList.entries.data(), static_cast<std::size_t>(m_removalList.count)); };
    switch (m_deletePhase) {
    case RemovalPhase::Shrink1:
    case RemovalPhase::Shrink2:
    case RemovalPhase::Shrink3: {
        if (m_deletePhase == RemovalPhase::Shrink1)
            m_face.playSound(Sound::Removal);
        const int step = static_cast<int>(m_deletePhase) + 1;
        for (const Cell& cell : entries())
            setLook(cellIndex(cell.column, cell.row), {step, 0});
        m_deletePhase = static_cast<RemovalPhase>(step);
        break;
    }
    case RemovalPhase::Refill: {
        orderRemovalList();
        SeedGenerator();
        FallTracker falls;
        for (const Cell& cell : entries()) {
            clearAndRefill(cell);
            falls.cleared(cell);
        }
        m_deletePhase = RemovalPhase::Reveal;
        m_face.showFalls(falls.fromRows());
        break;
    }
    case RemovalPhase::Reveal: {
        // A paused board stays hidden: the cycle finishes unseen.
        if (!m_paused) {
            for (const Cell& cell : entries())
                m_face.setCellVisible(cellIndex(cell.column, cell.row), true);
        }
        m_deletePhase = RemovalPhase::Shrink1;
        m_removalList.count = 0;
        m_removing = false;
        m_face.setTimerEnabled(TimerName::DelTimer, false);
        // A finished game keeps its score and clock: the refill is shown, nothing more.
        if (!wasOver) {
            if (const int balls = scanForRemoval(); balls > 0) {
                payForBalls(balls, true);
                m_face.showChain(m_removalList);
            }
        }
        for (int index = 0; index < CellCount; ++index)
            placeAtBase(index);
        if (!wasOver)
            CheckGameOver();
        m_swapPaying = m_swapPaying && m_removing;
        // A chain keeps the board moving: the hint waits on for its end.
        if (m_hintAsked && !m_removing) {
            m_hintAsked = false;
            if (!isOver())
                hint();
        }
        break;
    }
    }
    return !wasOver && isOver();
}

void Game::orderRemovalList()
{
    // Selection by (column, row), so that each column is cleared from the top down and
    // every entry clears the ball that was found in its cell.
    auto& list = m_removalList.entries;
    // Entries before `next` are in final order. (2,0), (1,0), (2,0) becomes (1,0), (2,0), (2,0),
    // so duplicates end up side by side.
    int next = 0;
    for (int c = 0; c < BoardSize; ++c) {
        for (int r = 0; r < BoardSize; ++r) {
            for (int i = next; i < m_removalList.count; ++i) {
                if (list[i] == Cell{c, r})
                    std::swap(list[i], list[next++]);
            }
        }
    }
}

// Clearing row 2 moves row 1 to 2 and row 0 to 1, then draws a new ball for row 0. Rows below 2
// stay put, which is why clearing from the top down leaves later entries valid. The cell stays
// hidden until the Reveal phase.
void Game::clearAndRefill(const Cell& cell)
{
    const int index = cellIndex(cell.column, cell.row);
    m_face.setCellVisible(index, false);
    placeAtBase(index);
    for (int row = cell.row; row >= 1; --row) {
        const int below = cellIndex(cell.column, row);
        // The board is column-major, so the entry before is the cell above; stopping at row 1
        // keeps the loop inside its column.
        m_board[below] = m_board[below - 1];
        showBall(below);
    }
    const int top = cellIndex(cell.column, 0);
    m_board[top] = DrawColour();
    showBall(top);
}

// More than a question: when no move is left, it also stops the clock and the bounce.
bool Game::HasNoMoves()
{
    if (hasMove(m_board))
        return false;
    m_face.setTimerEnabled(TimerName::Timer, false);
    StopBounce();
    return true;
}

void Game::CheckGameOver()
{
    if (HasNoMoves())
        EnterGameOver(Ending::NoMoves);
}

void Game::EnterGameOver(Ending ending)
{
    // Two roads lead here (no move left, the clock at zero); a game ends only once.
    if (isOver())
        return;
    m_ending = ending;
    endHint();
    m_face.showGameOver(ending);
    m_face.setSaveEnabled(false);
    m_face.setTimerEnabled(TimerName::Timer, false);
    StopBounce();
}

bool Game::tickClock()
{
    // A tick that was already due when an untimed game began has no clock to count down.
    if (!isTimed())
        return false;
    const bool wasOver = isOver();
    const ClockValue before = clock();
    const ClockValue after = tickDown(before);
    writeClock(after);
    if (isZero(after) && !isZero(before))
        EnterGameOver(Ending::TimeUp);
    else if (warnsOfTheEnd(after))
        m_face.warnTimeLeft(after);
    return !wasOver && isOver();
}

std::optional<NoHint> Game::hintRefused(const Moves& moves) const
{
    if (isOver())
        return NoHint::Over;
    if (m_paused)
        return NoHint::Paused;
    if (!moves.first)
        return NoHint::NoMoves;
    return std::nullopt;
}

void Game::hint()
{
    // The balls settle within a second: the hint waits for them, rather than sending the
    // player back to ask again.
    if (m_removing && !m_paused && !isOver()) {
        endHint();
        m_hintAsked = true;
        return;
    }
    const Moves moves = findMoves(m_board);
    if (const std::optional<NoHint> refusal = hintRefused(moves)) {
        m_face.tellNoHint(*refusal);
        return;
    }
    // The score is read before anything shows, so that a caption that is no number
    // leaves no hint half given.
    const int before = score();
    const int taken = std::clamp(before, 0, HintCost);
    endHint();
    writeScore(before - taken);
    m_hint = moves.first;
    m_hintTicks = 0;
    m_face.flashHint(*m_hint, true);
    m_face.setTimerEnabled(TimerName::HintTimer, true);
    m_face.tellHint({*moves.first, moves.count, taken});
}

void Game::flashHint()
{
    if (!m_hint) {
        m_face.setTimerEnabled(TimerName::HintTimer, false);
        return;
    }
    // Lit on even ticks, the first when the hint was given; the last tick of the last
    // gap ends the hint.
    if (++m_hintTicks >= 2 * HintFlashes - 1)
        endHint();
    else
        m_face.flashHint(*m_hint, m_hintTicks % 2 == 0);
}

void Game::endHint()
{
    m_hintAsked = false;
    if (!m_hint)
        return;
    m_face.setTimerEnabled(TimerName::HintTimer, false);
    m_face.flashHint(*std::exchange(m_hint, std::nullopt), false);
}

void Game::AddBonusTime(int seconds)
{
    writeClock(addSeconds(clock(), seconds));
}

void Game::StartNewGame()
{
    // A cycle left running would hide cells of the new board and never show them again.
    abortRemovalCycle();
    endHint();
    if (std::exchange(m_ending, std::nullopt))
        m_face.hideGameOver();
    beginInChosenPace();
    writeStartValues();
    dealBoard();
    if (std::exchange(m_paused, false)) {
        for (int index = 0; index < CellCount; ++index)
            m_face.setCellVisible(index, true);
    }
    m_face.endPause();
    FindMatches();
    m_face.setSaveEnabled(true);
    setClockRunning();
}

void Game::setBoard(const Board& board)
{
    endHint();
    m_board = board;
    for (int index = 0; index < CellCount; ++index) {
        placeAtBase(index);
        showBall(index);
    }
    if (isBallSelected())
        liftSelected(m_bounce == Bounce::Lifted ? 1 : -1);
}

bool Game::pause()
{
    if (isOver() || m_paused)
        return false;
    m_paused = true;
    endHint();
    m_face.setTimerEnabled(TimerName::Timer, false);
    StopBounce();
    return true;
}

void Game::resume()
{
    if (!std::exchange(m_paused, false))
        return;
    // A game that ended while paused shows its board again, but its clock stays stopped,
    // as does the clock of a game untimed or still waiting for its first move.
    if (clockRuns())
        m_face.setTimerEnabled(TimerName::Timer, true);
}

void Game::abortRemovalCycle()
{
    if (!m_removing)
        return;
    m_removing = false;
    m_swapPaying = false;
    m_face.setTimerEnabled(TimerName::DelTimer, false);
    m_deletePhase = RemovalPhase::Shrink1;
    m_removalList.count = 0;
    for (int index = 0; index < CellCount; ++index) {
        placeAtBase(index);
        if (!m_paused)
            m_face.setCellVisible(index, true);
    }
}

void Game::restore(const ScoreAndClock& shown, const Board& board)
{
    abortRemovalCycle();
    beginInChosenPace();
    m_face.setCaption(Caption::Score, shown.score);
    if (isTimed()) {
        m_face.setCaption(Caption::Hours, shown.hours);
        m_face.setCaption(Caption::Minutes, shown.minutes);
        m_face.setCaption(Caption::Seconds, shown.seconds);
    } else {
        writeStandingClock();
    }
    setBoard(board);
    if (std::exchange(m_ending, std::nullopt))
        m_face.hideGameOver();
    m_face.setSaveEnabled(true);
}

ScoreAndClock Game::scoreAndClock() const
{
    if (!isTimed()) {
        return ScoreAndClock{m_face.caption(Caption::Score), clockField(StartClock.hours),
            clockField(StartClock.minutes), clockField(StartClock.seconds)};
    }
    return ScoreAndClock{m_face.caption(Caption::Score), m_face.caption(Caption::Hours),
        m_face.caption(Caption::Minutes), m_face.caption(Caption::Seconds)};
}

// Every change of look goes through here, keeping m_looks equal to what the window was told;
// GameFace has no call to read a look back.
void Game::setLook(int index, geometry::CellLook look)
{
    m_looks[index] = look;
    m_face.setCellLook(index, look);
}

void Game::placeAtBase(int index)
{
    setLook(index, geometry::AtRest);
}

void Game::showBall(int index)
{
    m_face.setCellPicture(index, m_board[index]);
}

int Game::readInteger(Caption which) const
{
    return parseInteger(m_face.caption(which));
}

// tickClock() and AddBonusTime() read all three captions before writing one, so a caption that
// fails to parse leaves the clock as it was.
ClockValue Game::clock() const
{
    return ClockValue{readInteger(Caption::Hours), readInteger(Caption::Minutes), readInteger(Caption::Seconds)};
}

void Game::writeClock(const ClockValue& clock)
{
    m_face.setCaption(Caption::Hours, clockField(clock.hours));
    m_face.setCaption(Caption::Minutes, clockField(clock.minutes));
    m_face.setCaption(Caption::Seconds, clockField(clock.seconds));
}

} // namespace zelvo::engine
