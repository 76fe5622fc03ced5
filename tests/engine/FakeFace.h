/*
 * Stands in for the main window: calls from the game either overwrite a field that holds the
 * latest state or append to a list that keeps their order. Captions work in both directions, since
 * the game reads score and clock back through caption(). The lists and counters grow until a test
 * clears them, and no timer here ever fires, so tests call the tick methods themselves.
 */
#pragma once

#include "engine/GameFace.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zelvo::engine {

// The main window as the rules tell it what to show, in plain fields the tests read.
struct FakeFace : GameFace {
    // What one cell shows. The colour is -1 until a picture is set, and the position and size
    // follow from the look, so they keep the design defaults until the first setCellLook.
    struct CellView {
        int colour = -1;
        geometry::CellLook look;
        // Where the window would draw it.
        int left = geometry::DesignLeft;
        int top = geometry::DesignTop;
        int size = geometry::CellSize;
        bool visible = true;
    };

    std::array<CellView, 64> cells{};
    // The captions the window holds before construction overwrites them.
    std::map<Caption, std::string> captions{
        {Caption::Score, "1321321"}, {Caption::Hours, "99"}, {Caption::Minutes, "59"}, {Caption::Seconds, "59"}};
    // Holds exactly the timers that are switched on; enabling one twice or disabling an absent one
    // changes nothing.
    std::set<TimerName> enabledTimers;
    // The game-over sign, and the ending it shows.
    bool gameOver = false;
    // Outlives hideGameOver, so after a new game it still names the previous ending; gameOver
    // tells whether the sign is up.
    std::optional<Ending> ending;
    int pauseEnds = 0;
    bool saveEnabled = true;
    std::vector<Sound> sounds;
    // What the window was told moved.
    std::vector<std::pair<Cell, Cell>> swaps;
    std::vector<std::array<int, CellCount>> falls;
    int chains = 0;
    // What the window was told of hints, and of the clock nearing its end.
    std::vector<std::pair<int, bool>> pays;
    std::vector<Hint> hints;
    std::vector<NoHint> refusals;
    std::vector<std::pair<Swap, bool>> flashes;
    std::vector<ClockValue> warnings;
    int refusedSwaps = 0;

    void setCellPicture(int index, int colour) override { cells.at(index).colour = colour; }
    // Works out the rectangle from the cell's place on the board and its look, so tests can check
    // pixels as well as looks. An index outside the board throws from at().
    void setCellLook(int index, geometry::CellLook look) override
    {
        auto& cell = cells.at(index);
        cell.look = look;
        const geometry::CellRect rect = geometry::rectOf(cellOf(index), look);
        cell.left = rect.left;
        cell.top = rect.top;
        cell.size = rect.size;
    }
    void setCellVisible(int index, bool visible) override { cells.at(index).visible = visible; }
    std::string caption(Caption which) const override { return captions.at(which); }
    void setCaption(Caption which, const std::string& text) override { captions[which] = text; }
    void setTimerEnabled(TimerName timer, bool enabled) override
    {
        if (enabled)
            enabledTimers.insert(timer);
        else
            enabledTimers.erase(timer);
    }
    bool isTimerEnabled(TimerName timer) const { return enabledTimers.count(timer) > 0; }
    void showGameOver(Ending why) override
    {
        gameOver = true;
        ending = why;
    }
    void hideGameOver() override { gameOver = false; }
    void endPause() override { ++pauseEnds; }
    void setSaveEnabled(bool enabled) override { saveEnabled = enabled; }
    void playSound(Sound sound) override { sounds.push_back(sound); }

    void tellSwapRefused() override { ++refusedSwaps; }
    void tellPaid(int paid, bool inAChain) override { pays.push_back({paid, inAChain}); }
    void showSwap(Cell a, Cell b) override { swaps.push_back({a, b}); }
    void showFalls(const std::array<int, CellCount>& fromRow) override { falls.push_back(fromRow); }
    void showChain(const RemovalList&) override { ++chains; }
    void tellHint(const Hint& hint) override { hints.push_back(hint); }
    void tellNoHint(NoHint why) override { refusals.push_back(why); }
    void flashHint(const Swap& swap, bool lit) override { flashes.push_back({swap, lit}); }
    void warnTimeLeft(const ClockValue& left) override { warnings.push_back(left); }

    std::string clock() const
    {
        return captions.at(Caption::Hours) + ":" + captions.at(Caption::Minutes) + ":" + captions.at(Caption::Seconds);
    }
    // Writes the captions as given, without a check or a word to the game, which lets a test plant
    // text that is no number.
    void setClock(const std::string& h, const std::string& m, const std::string& s)
    {
        captions[Caption::Hours] = h;
        captions[Caption::Minutes] = m;
        captions[Caption::Seconds] = s;
    }
};

} // namespace zelvo::engine
