#include "windows/GameSounds.h"

#include "error/AppError.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo::windows {

const std::array<GameSounds::Rule, 7>& GameSounds::rules()
{
    // In the order of Effect.
    static const std::array<Rule, 7> table{{
        {"z1.wav", 1, WhenOff::Silent}, // Selection
        {"z2.wav", 2, WhenOff::Silent}, // Click
        {"z2.wav", 2, WhenOff::PlaysAnyway}, // SwitchClick: it says the switch was heard
        {"z3.wav", 3, WhenOff::Silent}, // Removal
        {"z4.wav", 4, WhenOff::PlaysAnyway}, // GameOver
        {"z5.wav", 4, WhenOff::Silent}, // NewResult
        {"Z6.wav", 4, WhenOff::OpensOnly}, // Turtle
    }};
    return table;
}

const std::array<const char*, 6>& GameSounds::fileNames()
{
    static const std::array<const char*, 6> names{"z1.wav", "z2.wav", "z3.wav", "z4.wav", "z5.wav", "Z6.wav"};
    return names;
}

GameSounds::Start GameSounds::start(const QString& startupDir, QString* why)
{
    m_startupDir = startupDir;
    for (const char* name : fileNames()) {
        if (!QFileInfo(QString::fromLatin1(name)).isFile()) {
            m_on = false;
            SoundFilesPresent = 0;
            return Start::FilesMissing;
        }
    }
    try {
        for (int number = 1; number <= 3; ++number) {
            player(number).setFileName(QString::fromLatin1(fileNames()[number - 1]));
            player(number).open();
        }
    } catch (const AppError& error) {
        // Without a player every sound would raise a box at every click.
        m_unavailable = true;
        m_offChosen = !m_on;
        m_on = false;
        *why = QString::fromUtf8(error.what());
        return Start::Unavailable;
    }
    SoundFilesPresent = 1;
    return Start::Ready;
}

void GameSounds::play(Effect effect)
{
    const Rule& rule = rules()[static_cast<int>(effect)];
    if (!m_on && rule.whenOff == WhenOff::Silent)
        return;
    platform::WavePlayer& target = player(rule.player);
    if (rule.player == 4) {
        // The player was told at start-up; the sound is skipped, what it goes with happens.
        if (m_unavailable)
            return;
        target.setFileName(m_startupDir + QDir::separator() + QString::fromLatin1(rule.file));
        target.open();
    }
    if (m_on || rule.whenOff == WhenOff::PlaysAnyway)
        target.play();
}

platform::WavePlayer& GameSounds::player(int number)
{
    const std::array<platform::WavePlayer*, 4> players{&MediaPlayer1, &MediaPlayer2, &MediaPlayer3, &MediaPlayer4};
    return *players[number - 1];
}

} // namespace zelvo::windows
