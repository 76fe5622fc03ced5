/*
 * Looks each effect up in a table, plays it on one of four wave players and brings failures,
 * thrown or signalled, together in lose(). Players 1 to 3 are opened by start() and only started
 * by play(), while player 4 needs setFolder() first because play() reopens it for each use. Once
 * m_lost is set, play() tries nothing more and still returns true.
 */
#include "windows/GameSounds.h"

#include "error/AppError.h"
#include "windows/SoundFiles.h"

#include <QDir>
#include <QFileInfo>

#include <span>
#include <utility>

namespace zelvo::windows {

const std::array<GameSounds::Rule, 8>& GameSounds::rules()
{
    // In the order of Effect.
    static const std::array<Rule, 8> table{{
        {SoundFileNames[0], 1, WhenOff::Silent}, // Selection
        {SoundFileNames[1], 2, WhenOff::Silent}, // Click
        {SoundFileNames[1], 2, WhenOff::PlaysAnyway}, // SwitchClick: it says the switch was heard
        {SoundFileNames[2], 3, WhenOff::Silent}, // Removal
        {SoundFileNames[3], 4, WhenOff::PlaysAnyway}, // GameOver
        {SoundFileNames[4], 4, WhenOff::Silent}, // NewResult
        {SoundFileNames[5], 4, WhenOff::OpensOnly}, // Turtle
        // The clock's warnings: on the shared player, so that a folder without its file
        // fails only when the tick is due.
        {SoundFileNames[6], 4, WhenOff::Silent}, // Tick
    }};
    return table;
}

GameSounds::GameSounds(Telling tell)
    : m_tell(std::move(tell))
{
    // A server that goes away during the run is told as a server missing at start-up.
    for (int number = 1; number <= 4; ++number)
        QObject::connect(&player(number), &platform::WavePlayer::failed, &player(number),
            [this](const QString& why) { lose(why, false); });
}

template <typename Step> bool GameSounds::tryPlaying(Step step)
{
    try {
        step();
        return true;
    } catch (const platform::NoSoundOutput& error) {
        // Which handler catches the failure decides whether lose() treats it as the file's fault.
        // Exceptions of other types pass on to the caller.
        lose(QString::fromUtf8(error.what()), false);
    } catch (const AppError& error) {
        lose(QString::fromUtf8(error.what()), true);
    }
    return false;
}

GameSounds::Start GameSounds::start()
{
    for (const char* name : std::span(SoundFileNames).first(SoundFilesLookedForAtStart)) {
        if (!QFileInfo(QString::fromLatin1(name)).isFile()) {
            m_on = false;
            // From here on lose() returns at once, so m_lost stays false.
            m_warnedOfMissingFiles = true;
            return Start::FilesMissing;
        }
    }
    m_filesFound = true;
    // The first player that fails ends the loop, and those after it stay unopened.
    const bool opened = tryPlaying([this] {
        for (int number = 1; number <= 3; ++number) {
            player(number).setFileName(QString::fromLatin1(SoundFileNames[number - 1]));
            player(number).open();
        }
    });
    if (!opened)
        return Start::Lost;
    return Start::Ready;
}

bool GameSounds::switchOn()
{
    if (m_lost) {
        // The exchange empties m_untold before the call, so a second try at switching on tells
        // nothing.
        if (!m_untold.isEmpty())
            m_tell(std::exchange(m_untold, QString()));
        return false;
    }
    m_on = true;
    return true;
}

bool GameSounds::play(Effect effect)
{
    const Rule& rule = rules()[static_cast<int>(effect)];
    // With the switch off, Turtle passes this test as OpensOnly, is opened on player 4, and is
    // then held back by the check before target.play().
    if (m_lost || (!m_on && rule.whenOff == WhenOff::Silent))
        return true;
    platform::WavePlayer& target = player(rule.player);
    return tryPlaying([&] {
        if (rule.player == 4) {
            target.setFileName(m_startupDir + QDir::separator() + QString::fromLatin1(rule.file));
            target.open();
        }
        if (m_on || rule.whenOff == WhenOff::PlaysAnyway)
            target.play();
    });
}

void GameSounds::lose(const QString& why, bool fileFault)
{
    if (m_lost || m_warnedOfMissingFiles)
        return;
    m_lost = true;
    // Taken before m_on is cleared below; otherwise keptOff() would report the sound as switched
    // off by a player who had it on.
    m_offChosen = !m_on;
    if (m_on || fileFault) {
        m_on = false;
        m_tell(why);
    } else {
        m_untold = why;
    }
}

platform::WavePlayer& GameSounds::player(int number)
{
    // Takes 1 to 4, as Rule::player counts, with no range check, hence the shift by one.
    const std::array<platform::WavePlayer*, 4> players{&MediaPlayer1, &MediaPlayer2, &MediaPlayer3, &MediaPlayer4};
    return *players[number - 1];
}

} // namespace zelvo::windows
