#pragma once

#include "platform/WavePlayer.h"

#include <QString>

#include <array>
#include <functional>

namespace zelvo::windows {

// Every sound the game makes.
enum class Effect { Selection, Click, SwitchClick, Removal, GameOver, NewResult, Turtle, Tick };

// The game's four wave players and the sound switch, with the rules of each sound as
// data. Every place that makes a sound asks this, and nothing else asks the switch.
// No sound stops what it goes with: one that cannot play turns the sound off for the
// rest of the run, and the player is told why once. When a file was missing at start-up
// the start-up warning was that once.
class GameSounds {
public:
    // What an effect does with the switch off.
    enum class WhenOff {
        Silent, // neither opened nor played
        PlaysAnyway,
        OpensOnly, // opened, so that a missing file is reported, but not played
    };
    struct Rule {
        const char* file;
        // 1 to 3: a player of its own, opened once at start-up from the current folder.
        // 4: the shared player, opened anew from the start-up folder before every use.
        int player;
        WhenOff whenOff;
    };
    static const std::array<Rule, 8>& rules();

    // Tells the player that the sound is off for the rest of the run, and why.
    using Telling = std::function<void(const QString& why)>;
    explicit GameSounds(Telling tell);
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    // The folder the rare sounds are opened from.
    void setFolder(const QString& startupDir) { m_startupDir = startupDir; }

    enum class Start {
        Ready,
        FilesMissing, // the caller warns; the sound stays off and cannot be switched on
        Lost, // a player would not open: the sound is lost for this run
    };
    // Looks for the files the check asks for in the current folder and opens the three
    // resident players.
    Start start();

    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    // Whether the switch lights up under the pointer: the sound can be switched on, or
    // the player has yet to learn why it cannot.
    bool canBeSwitchedOn() const { return SoundFilesPresent() || !m_untold.isEmpty(); }
    // Turns the sound on. A sound lost for this run stays off, and the player is told why
    // if that has not been said yet. Returns whether the sound is on.
    bool switchOn();
    // What the options file keeps: the player's own choice, also while the sound is
    // lost for this run, so that it comes back by itself with the sound server.
    bool keptOff() const { return m_lost ? m_offChosen : !m_on; }

    // Starts the effect on its player as its rule says. A sound whose file or server
    // fails is skipped, and the sound is lost for this run. Returns false when the
    // effect failed now, true when it played, was only opened or was not tried.
    bool play(Effect effect);

    platform::WavePlayer MediaPlayer1, MediaPlayer2, MediaPlayer3, MediaPlayer4;

private:
    platform::WavePlayer& player(int number);
    // The one road of a sound that cannot play: off for the rest of the run, no sound
    // tried again. A faulty file is told at once, as is any fault while the sound is on;
    // a missing sound server, when the player switches the sound on. After the start-up
    // warning nothing is told or changed: the sound has been off since, and the sounds
    // that ignore the switch are still tried, as a missing file does not stop them.
    void lose(const QString& why, bool fileFault);
    // Runs a step that opens or plays, and loses the sound when it fails.
    template <typename Step> bool tryPlaying(Step step);
    // The six files were found at start-up and the resident players opened, and no sound
    // has failed since.
    bool SoundFilesPresent() const { return m_filesFound && !m_lost; }

    Telling m_tell;
    QString m_startupDir;
    bool m_on = false;
    bool m_filesFound = false;
    bool m_warnedOfMissingFiles = false;
    bool m_lost = false;
    bool m_offChosen = true;
    QString m_untold;
};

} // namespace zelvo::windows
