#pragma once

#include "platform/WavePlayer.h"

#include <QString>

#include <array>

namespace zelvo::windows {

// Every sound the game makes.
enum class Effect { Selection, Click, SwitchClick, Removal, GameOver, NewResult, Turtle };

// The game's four wave players and the sound switch, with the rules of each sound as
// data. Every place that makes a sound asks this, and nothing else asks the switch.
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
    static const std::array<Rule, 7>& rules();

    // The six files, in the order the start-up check looks for them.
    static const std::array<const char*, 6>& fileNames();

    enum class Start {
        Ready,
        FilesMissing, // the sound stays off and cannot be switched on
        Unavailable, // a player would not open: off for this run, no sound is tried
    };
    // Looks for the six files in the current folder and opens the three resident
    // players. The sound-service's reason for an unavailable sound goes to `why`.
    Start start(const QString& startupDir, QString* why);

    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    bool canBeSwitchedOn() const { return SoundFilesPresent == 1; }
    // What the options file keeps: the player's own choice, also while the sound is
    // unavailable for this run, so that it comes back by itself with the sound server.
    bool keptOff() const { return m_unavailable ? m_offChosen : !m_on; }

    // Starts the effect on its player as its rule says; raises the player's error when
    // its file cannot be opened or its player is not open.
    void play(Effect effect);

    platform::WavePlayer MediaPlayer1, MediaPlayer2, MediaPlayer3, MediaPlayer4;

private:
    platform::WavePlayer& player(int number);

    QString m_startupDir;
    bool m_on = false;
    int SoundFilesPresent = 0;
    bool m_unavailable = false;
    bool m_offChosen = true;
};

} // namespace zelvo::windows
