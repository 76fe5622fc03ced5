#pragma once

#include "engine/Game.h"
#include "engine/GameFace.h"
#include "storage/Options.h"
#include "storage/Preferences.h"
#include "storage/UntimedRecords.h"
#include "windows/Announcements.h"
#include "windows/FormWindow.h"
#include "windows/GameSounds.h"
#include "windows/MainWindowControls.h"
#include "windows/layout/Control.h"

#include <QPoint>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zelvo::windows {

class AccessibleCommand;
class Announcer;
class BoardAccessible;
class CommandRing;

// The main window: the board, the score and the clock, the menu and the bottom bar.
// It owns what every window shares for the whole run: the game, the options list, the
// sound switch and the four wave players, and the folder the program started in.
//
// Its jobs lie in files of their own, unZelvo.cpp and the unZelvo*.cpp beside it, each
// named below where its part of the class is declared.
class TfrmZelvo : public FormWindow, private engine::GameFace, private MainWindowControls {
    Q_OBJECT

public:
    TfrmZelvo(engine::CalendarTime now, storage::Preferences preferences);
    ~TfrmZelvo() override;

    // What the window asks of the side windows, which the program makes after it and
    // hands it then. Until then, and for a window made alone, there are none: the menu
    // opens nothing, and a finished game enters no table.
    struct SideWindows {
        std::function<void()> showRecords = [] {};
        std::function<void()> showHelp = [] {};
        std::function<void()> showAbout = [] {};
        // Ranks the game's score into the results; true when it entered them. With
        // `resultsFollow` the results open right after the name dialog, and the keyboard
        // goes there from the dialog.
        std::function<bool(bool resultsFollow)> checkNewRecord = [](bool) { return false; };
        // While a ranking waits for the player's name.
        std::function<bool()> isRanking = [] { return false; };
        // The results, with the row the last ranking entered marked.
        std::function<void()> showNewResult = [] {};
    };
    void setSideWindows(SideWindows sideWindows) { m_sideWindows = std::move(sideWindows); }

    static constexpr QPoint DesignPosition{228, 68};

    // Records the start-up folder, reads options.dat and checks the sound files.
    void FormCreate() override;
    // Keeps the window's place and the sound switch in the options list and writes it.
    void storeState() override;

    // The controls and timers, for the tests and the bench to look at and work.
    const MainWindowControls& controls() const { return *this; }
    // The options list, which every window keeps its share of.
    storage::Options& options() { return ListBox1; }
    // The table of the untimed games' results, beside the timed one in the options.
    storage::UntimedRecords& untimedRecords() { return m_untimedRecords; }
    // The table the game being played is ranked in, by its pace.
    storage::RecordsTable& recordsOfPace();

    bool isSoundOn() const { return m_sounds.isOn(); }
    GameSounds& sounds() { return m_sounds; }

    // The best-result label: name and score of place 1 of the table of the pace played.
    void showBestResult();

    engine::Game& game() { return m_game; }
    const storage::Preferences& preferences() const { return m_preferences; }

    // Tells the player through a screen reader the place a result took in the records.
    void tellPlace(int place);

    // The cell the keyboard's cursor is on, while it is shown.
    std::optional<engine::Cell> cursorCell() const { return m_cursor; }

    // The board's clicks and the timers' ticks, handed on to the game rules
    // (unZelvoBoard.cpp, unZelvoTimers.cpp).
    void Image2Click(int x, int y);
    void DelTimerTimer();
    void TimerTimer();
    void TimerMoveUPTimer();
    void TimerMoveDownTimer();
    void ShowTimerTimer();
    void HintTimerTimer();

    // The hover looks and the pause and sound switches (unZelvoSwitches.cpp).
    void FONMouseMove();
    void imMPause2MouseMove();
    void imMPause1Click();
    void imMPause3Click();
    void imMSound2MouseMove();
    void imMSound1Click();
    void imMSound3Click();

    // The menu's and the title's commands (unZelvoCommands.cpp), and loading and saving
    // (unZelvoSavedGames.cpp).
    void imNewGame03MouseUp();
    void imRecords03MouseUp();
    void imHelpMe03MouseUp();
    void imRules03MouseUp();
    void imMLoad1MouseUp();
    void imMSave1MouseUp();
    void imMinimize03MouseUp();
    void imExit03MouseUp();

protected:
    // A game whose clock waits for the first move is told as the window shows.
    void showEvent(QShowEvent* event) override;
    // The keys (unZelvoKeys.cpp).
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go through the window's commands and back to the board.
    bool focusNextPrevChild(bool next) override;
    // Back from another window, a screen reader hears where the keyboard is.
    void changeEvent(QEvent* event) override;

private:
    // The window tests stop and start the clock under the boards they deal.
    friend class ProgramTest;

    // Start-up and the options (unZelvo.cpp).
    void readOptions();
    void checkSoundFiles();
    void readUntimedRecords();
    // A damaged file read at start is said once: repaired and kept beside it, or kept as
    // it is when no copy could be made.
    void tellRepair(storage::RecordsTable::Reading reading, const QString& repaired, const QString& uncopied);

    // Building the controls (unZelvoControls.cpp).
    void buildFace();
    void buildButtons();
    void buildCommands();
    void connectTimers();
    platform::TextLabel* addLabel(const layout::Control& caption);
    // The game-over sign takes the picture that tells the ending.
    void showGameOverSign(engine::Ending ending);

    // The board and the keyboard's cursor (unZelvoBoard.cpp).
    // The left button went up at `release` (window pixels) after a press on the board.
    void dropOnBoard(QPoint release);
    void takeOverFromKeyboard();
    // A step of the cursor: -1, 0 or 1 cell across and down.
    struct CursorStep {
        int columns = 0;
        int rows = 0;
    };
    void moveCursor(CursorStep step);
    // A screen reader's press on a cell: the cursor goes there and plays it, as Space does.
    void playCellByAccess(engine::Cell cell, bool play);
    // The cursor shows while it is in use and the board is; where it comes to another cell,
    // a screen reader is told of the cell unless `quiet`.
    void updateCursor(bool quiet = false);

    // The keys' commands (unZelvoKeys.cpp).
    bool runKeyCommand(QKeyCombination key);
    // The switches as the key, a screen reader's press and the pointer on them turn them.
    void togglePause();
    void toggleSound();
    // What the release of a picture button does after its look: its click, its command.
    void pressButton(void (TfrmZelvo::*command)());
    // A switch's click handler run by key; `shownLook` is the switch's picture under the pointer.
    void switchByKey(
        void (TfrmZelvo::*handler)(), const platform::PictureControl* shownLook, platform::PictureControl* hoverLook);

    // The player's preferences, kept at once; the window size takes effect at the next
    // start (unZelvoPreferences.cpp).
    void changeWindowSize();
    void switchMotion();
    void changePace();
    // Writes the preferences at once and tells the player what became of the change.
    void keepPreferences(const QString& caption, const QString& kept, const QString& notKept);

    // The sound switch's state and the hidden board (unZelvoSwitches.cpp).
    // The sound is off for the rest of the run: the switch shows it, and a box says why.
    void tellSoundLost(const QString& why);
    // The switch's state and its picture change together.
    void setSoundOn(bool on);
    void setCellsVisible(bool visible);

    // The end of a game (unZelvoTimers.cpp).
    // Ranks a game that a tick has just ended, once the rules are done with that tick.
    void rankEndedGame();

    // The screen reader (unZelvoSpeech.cpp): what it is shown of this window, in reading
    // order.
    QList<QObject*> accessibleParts() const;
    // A screen reader hears of a switch that turned, and the Tab frame follows its picture.
    void tellSwitches();
    // Says the time left, as the key asks.
    void tellTimeLeft();
    // A game whose clock waits for the first move says so as it begins.
    void tellNewGame();
    // Says the seconds left at once, as the clock nears its end.
    void tellLastSeconds(long long seconds);
    void tellScore();
    // Says the colours of the cursor's row or column.
    void tellLine(announcements::Line which);
    // Says the ball under the cursor when a move has changed it since the screen reader
    // last heard of that cell.
    void tellBallUnderCursor();
    // Tells the screen reader the cursor is its focus, over an alert that held it.
    void tellCursor();
    // The cursor's cell and its colour, while the cursor shows.
    std::optional<std::pair<engine::Cell, int>> ballUnderCursor() const;
    // Says what a load or a save did.
    void tellLoaded();
    void tellSaved(const QString& path);

    bool isGameOver() const { return m_game.isOver(); }
    bool isPaused() const { return m_game.isPaused(); }

    // What the game rules see of this window (unZelvoFace.cpp).
    void setCellPicture(int index, int colour) override;
    void setCellLook(int index, engine::geometry::CellLook look) override;
    void setCellVisible(int index, bool visible) override;
    std::string caption(engine::Caption which) const override;
    void setCaption(engine::Caption which, const std::string& text) override;
    void setTimerEnabled(engine::TimerName timer, bool enabled) override;
    void showGameOver(engine::Ending ending) override;
    void hideGameOver() override;
    void endPause() override;
    void setSaveEnabled(bool enabled) override;
    void playSound(engine::Sound sound) override;
    void tellPaid(int paid, bool inAChain) override;
    void tellSwapRefused() override;
    void showSwap(engine::Cell a, engine::Cell b) override;
    void showFalls(const std::array<int, engine::CellCount>& fromRow) override;
    void showChain(const engine::RemovalList& found) override;
    void tellHint(const engine::Hint& hint) override;
    void tellNoHint(engine::NoHint why) override;
    void flashHint(const engine::Swap& swap, bool lit) override;
    void warnTimeLeft(const engine::ClockValue& left) override;

    storage::Options ListBox1;
    storage::UntimedRecords m_untimedRecords;
    // The saved-game file last loaded, or 428 empty lines: a save keeps what it does not write.
    storage::LineList SaveList;

    // In the order of engine::Caption and engine::TimerName.
    std::array<platform::TextLabel*, 4> m_captions{};
    const std::array<platform::GameTimer*, 6> m_timers{
        &Timer, &DelTimer, &TimerMoveUP, &TimerMoveDown, &ShowTimer, &HintTimer};
    engine::Game m_game;
    QString StartupDir;
    GameSounds m_sounds;
    storage::Preferences m_preferences;
    SideWindows m_sideWindows;
    std::optional<engine::Cell> m_cursor;
    BoardAccessible* m_boardAccessible = nullptr;
    // The commands in reading order: the menu, then (after the board) the bottom bar and
    // the title's two.
    std::vector<AccessibleCommand*> m_menuCommands;
    std::vector<AccessibleCommand*> m_barCommands;
    AccessibleCommand* m_pauseSwitch = nullptr;
    AccessibleCommand* m_soundSwitch = nullptr;
    CommandRing* m_commandRing = nullptr;
    Announcer* m_announcer = nullptr;
    // The cursor cell a screen reader was last told of.
    std::optional<engine::Cell> m_toldCursor;
    // The colour the screen reader last heard under the cursor, with the cursor's cell.
    std::optional<std::pair<engine::Cell, int>> m_toldBall;
    // The bounce swaps its two timers: the selection is told once they have settled.
    bool m_selectionToTell = false;
    // Where the pointer pressed on the board, until the release clicks there or the
    // pause hides the board.
    std::optional<QPoint> m_boardPress;
};

extern TfrmZelvo* frmZelvo;

} // namespace zelvo::windows
