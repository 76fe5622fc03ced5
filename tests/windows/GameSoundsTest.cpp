/*
 * Checks the game's sounds from three sides: the loudness of the wave files, the table that gives
 * an effect its file, player and rule for the switch, and the sounds of the started program. The
 * tests of the running program put sound files, and where it matters an options file, in place
 * before start(), because what the start finds decides whether a warning comes and whether the
 * sound is on. They then act through the windows and read three results: the message boxes, the
 * state of the switch and, after stop(), the line stored in the options file. Tests that need real
 * playback skip themselves where there is no sound output.
 */
#include "windows/GameSounds.h"
#include "ProgramFixture.h"
#include "platform/MessageBoxes.h"
#include "platform/WaveFile.h"
#include "storage/Options.h"
#include "windows/SoundFiles.h"
#include "windows/unHelp.h"
#include "windows/un_Dialog.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <string>

namespace zelvo::windows {
namespace {

// Gentle beside the desktop's other sounds: every effect the game ships peaks at about
// -12 dBFS.
TEST(GameSounds, EachSoundFilePeaksAtAboutMinusTwelveDecibels)
{
    for (const char* name : SoundFileNames) {
        SCOPED_TRACE(name);
        const platform::WaveFile wave
            = platform::WaveFile::load(QStringLiteral(ZELVO_DATA_DIR "/") + QLatin1String(name));
        // The loop below reads two bytes as one sample, so a file of another width would give a
        // meaningless peak. A mismatch ends the whole test, and the names after it are not looked
        // at.
        ASSERT_EQ(wave.format().bits, 16);
        const QByteArray& bytes = wave.samples();
        int peak = 0;
        // The bound at + 1 leaves out an odd last byte instead of reading past the end. Channels
        // are not told apart, so the peak of a stereo file is that of its louder side. The sample
        // is widened to int so that -32768 has a positive counterpart.
        for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + at))));
        // Full scale, 32768, counts as 0 dB. A peak of 8231 gives 20 * log10(0.251), about -12.0,
        // and the tolerance lets through peaks from 7771 to 8718. A silent file has a peak of 0,
        // whose logarithm is minus infinity, and fails.
        EXPECT_NEAR(20 * std::log10(peak / 32768.0), -12.0, 0.5);
    }
}

// Holds the rules against a table written out by hand, so a changed file, player or switch rule
// has to be changed here as well. An effect that has no row here is not compared.
TEST(GameSounds, EachEffectHasItsFilePlayerAndRuleForTheSwitch)
{
    using WhenOff = GameSounds::WhenOff;
    const struct {
        Effect effect;
        int file; // its number in the list of sound files
        int player;
        WhenOff whenOff;
    } cases[] = {
        {Effect::Selection, 1, 1, WhenOff::Silent},
        {Effect::Click, 2, 2, WhenOff::Silent},
        // Switching the sound on or off clicks either way, so the player hears the switch.
        {Effect::SwitchClick, 2, 2, WhenOff::PlaysAnyway},
        {Effect::Removal, 3, 3, WhenOff::Silent},
        // The end of a game is always heard.
        {Effect::GameOver, 4, 4, WhenOff::PlaysAnyway},
        // With the sound off the new-result sound is not even opened...
        {Effect::NewResult, 5, 4, WhenOff::Silent},
        // ...while the turtle's is, so that a missing file is reported either way.
        {Effect::Turtle, 6, 4, WhenOff::OpensOnly},
        // The clock's tick, a warning for those who hear it only.
        {Effect::Tick, 7, 4, WhenOff::Silent},
    };
    for (const auto& c : cases) {
        // The effect's own number is the index, so the rules must stand in the order of the Effect
        // values.
        const GameSounds::Rule& rule = GameSounds::rules()[static_cast<int>(c.effect)];
        // Wrapped in a string so that the text is compared and not the pointers. File numbers
        // count from 1: Click has 2 and is looked up at index 1, which the loop at the end expects
        // to be z2.wav.
        EXPECT_EQ(std::string(rule.file), SoundFileNames[c.file - 1]);
        EXPECT_EQ(rule.player, c.player) << rule.file;
        EXPECT_EQ(rule.whenOff, c.whenOff) << rule.file;
    }
    // The three frequent sounds are the three resident players' files, looked for first.
    for (int player = 1; player <= 3; ++player)
        EXPECT_EQ(std::string(SoundFileNames[player - 1]), "z" + std::to_string(player) + ".wav");
}

// The sounds in the running program.
class SoundsInPlay : public ProgramTest {
protected:
    void writeOptions(bool soundOn)
    {
        storage::Options options;
        for (int line = 0; line < 10; ++line)
            options.setLine(line, QString::number(100 + line));
        options.setSoundOff(!soundOn);
        options.write();
    }

    // Reads the file afresh from the disk, so it shows what was really written; the tests call it
    // after stop(). "1" means the sound is off and "0" that it is on.
    QString storedSoundLine()
    {
        storage::LineList written;
        written.loadFromFile(folder.filePath(storage::Options::FileName));
        return written.line(storage::Options::SoundOffLine);
    }

    // The actions are handed over before showModal(), which returns only when the window has
    // closed. The click on Image8 closes it, and the pointer passes over Image7 first.
    static void clickTheTurtle()
    {
        whenShown(frmHelp, [] {
            click(frmHelp->Tartila01);
            moveOver(frmHelp->Image7);
            click(frmHelp->Image8);
        });
        frmHelp->showModal();
    }

    static bool serverMissing() { return !platform::WavePlayer::hasOutput(); }
};

// Points the sound server's clients at a socket where no server listens, for one test.
class NoSoundServer {
public:
    // The old value is kept before the variable is overwritten, for the destructor to put back.
    explicit NoSoundServer(const QString& socket)
        : m_server(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    }
    ~NoSoundServer()
    {
        // A null array means the variable was not set at all, so it is removed again. A variable
        // that was set but empty is not null and is put back as empty.
        if (m_server.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_server);
    }
    // A copy would restore the variable a second time, perhaps while the first object still needs
    // it changed.
    NoSoundServer(const NoSoundServer&) = delete;
    NoSoundServer& operator=(const NoSoundServer&) = delete;

private:
    QByteArray m_server;
};

// The options file holds nothing but 288 blank lines, so the start has to repair it. The sounds
// must still be found by their full path in the folder, although that step went wrong.
TEST_F(SoundsInPlay, RareSoundsAreFoundInTheStartupFolderWhenAnOptionsStepFails)
{
    putSounds(SoundFiles);
    QFile damaged(folder.filePath(storage::Options::FileName));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("\r\n").repeated(288));
    damaged.close();
    start();
    // The blank scores are repaired as well, and the player is told so once.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text,
        "Файл настроек options.dat был повреждён и восстановлен. "
        "Прежний файл сохранён как options.dat.bak.");
    EXPECT_EQ(boxes.boxes[1].text, "'' is not a valid integer value.");
    clickTheTurtle();
    // The turtle's sound goes through the fourth player, so its file name shows that the file was
    // found and taken up.
    EXPECT_EQ(window->sounds().MediaPlayer4.fileName(), folder.filePath("Z6.wav"));
    EXPECT_EQ(boxes.boxes.size(), 2u) << boxes.boxes.back().text.toStdString();
}

// One warning at the start stands for all the failures that follow: neither the end of the game
// nor the turtle may add a box of its own.
TEST_F(SoundsInPlay, FileMissingSinceTheStartIsToldOnlyByTheWarning)
{
    const struct {
        const char* what;
        QStringList missing;
    } cases[] = {
        {"the turtle's file", {"Z6.wav"}},
        {"the game-over sound's as well", {"z4.wav", "Z6.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList present = SoundFiles;
        for (const QString& name : c.missing)
            present.removeOne(name);
        putSounds(present);
        boxes.boxes.clear();
        start();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Звуковые файлы не найдены.");

        // The game-over sound, which ignores the switch, is tried all the same.
        showClock("00", "00", "01");
        // The clock shows one second, so the game soon ends by itself. The end is awaited for at
        // most 5000 milliseconds of game time.
        ASSERT_TRUE(gameTime.advanceUntil([this] { return !controls->imGameOver->isHidden(); }, 5000));
        // The first showing clicks the turtle, whose sound cannot open. The second finds its head
        // still down and has nothing to click, hence the check before the click.
        for (int showing = 0; showing < 2; ++showing) {
            whenShown(frmHelp, [] {
                if (!frmHelp->Tartila01->isHidden())
                    click(frmHelp->Tartila01);
                EXPECT_TRUE(frmHelp->Tartila01->isHidden()) << "its sound would not open: the head stays down";
                EXPECT_FALSE(frmHelp->Timer1.isEnabled());
                // From the background, so that the close button hears the pointer come.
                moveTo(frmHelp, {20, 150});
                moveOver(frmHelp->Image7);
                click(frmHelp->Image8);
            });
            frmHelp->showModal();
        }
        EXPECT_EQ(boxes.boxes.size(), 1u) << boxes.boxes.back().text.toStdString();
        EXPECT_FALSE(window->isSoundOn());
        stop();
        EXPECT_EQ(storedSoundLine(), "1");
        // The folder serves both cases. Without this the z4.wav put there for the first case would
        // still be present in the second, which needs it missing.
        for (const QString& name : present)
            QFile::remove(folder.filePath(name));
    }
}

TEST_F(SoundsInPlay, TheClockTicksAtTenAndFiveSecondsLeftWithTheSoundOnOnly)
{
    if (serverMissing())
        GTEST_SKIP() << "no sound server";
    putSounds(SoundFiles);
    const QString tick = folder.filePath("z7.wav");
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        writeOptions(soundOn);
        start();
        // With the clock stopped, the direct calls of TimerTimer() below are the only ticks, one
        // for each second.
        stopClock();
        showClock("00", "00", "12");
        // What the shared player took up on each tick from 11 seconds left down to 4: every
        // sound it plays names its file first.
        QStringList heard;
        for (int second = 11; second >= 4; --second) {
            // The name is blanked before the tick, so a name read afterwards was set by that tick
            // and is not left over from an earlier one.
            window->sounds().MediaPlayer4.setFileName({});
            window->TimerTimer();
            heard << window->sounds().MediaPlayer4.fileName();
            if (second == 10) {
                EXPECT_EQ(window->sounds().MediaPlayer4.isPlaying(), soundOn);
            }
        }
        // The list begins at 11 seconds left, so index 1 is 10 seconds and index 6 is 5 seconds.
        // With the sound off all eight entries stay empty.
        EXPECT_EQ(heard, soundOn ? QStringList({"", tick, "", "", "", "", tick, ""}) : QStringList(8, QString()));
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.toStdString();
        stop();
    }
}

TEST_F(SoundsInPlay, AFolderMadeBeforeTheTickStartsWithoutAWarningAndMissesOnlyTheTick)
{
    if (serverMissing())
        GTEST_SKIP() << "no sound server";
    putSounds(soundFilesBut("z7.wav"));
    writeOptions(true);
    start();
    // The text after << is evaluated only when the check fails, that is when there is a box, so
    // front() is never called on an empty list.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.toStdString();
    ASSERT_TRUE(window->isSoundOn());
    stopClock();
    showClock("00", "00", "11");
    window->TimerTimer();
    // As any sound that cannot be opened: told once, and off for the rest of the run.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Звук отключён до следующего запуска игры. "))
        << boxes.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes.boxes[0].text.contains(folder.filePath("z7.wav"))) << boxes.boxes[0].text.toStdString();
    EXPECT_FALSE(window->isSoundOn());
    EXPECT_EQ(controls->lblTime_S->text(), "10") << "the clock goes on";
    // The next tick reaches 5 seconds, the second moment for the tick sound. The sound is off by
    // now, so no second message comes.
    showClock("00", "00", "06");
    window->TimerTimer();
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(SoundsInPlay, SoundThatCannotPlayNeverKeepsTheNewResultDialogOpen)
{
    if (serverMissing())
        GTEST_SKIP() << "no sound server";
    // The real z5.wav is left out and a text file takes its name. The start finds a file there and
    // gives no warning, and the failure comes only when the sound is to be played.
    putSounds(soundFilesBut("z5.wav"));
    QFile notWave(folder.filePath("z5.wav"));
    ASSERT_TRUE(notWave.open(QIODevice::WriteOnly));
    notWave.write("not a wave at all");
    notWave.close();
    writeOptions(true);
    start();
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.toStdString();
    // The first showing meets the broken file and turns the sound off, the second runs with it
    // off. Enter must close the dialog with result 1 both times, while the timer's way out would
    // give 2.
    for (int time = 0; time < 2; ++time) {
        whenShown(frmDialog, [] {
            QTest::keyClick(frmDialog->Edit1(), Qt::Key_Return);
            // Rather than hang the test, a dialog still open after a while is closed.
            QTimer::singleShot(2000, frmDialog, [] { frmDialog->setModalResult(2); });
        });
        EXPECT_EQ(frmDialog->showModal(), 1) << "the dialog closed by itself";
    }
    ASSERT_EQ(boxes.boxes.size(), 1u) << "told once";
    EXPECT_EQ(boxes.boxes[0].text,
        "Звук отключён до следующего запуска игры. Не удаётся воспроизвести " + folder.filePath("z5.wav")
            + ": это не звуковой файл WAVE в формате PCM (8 или 16 бит, моно или стерео, от 8000 до 192000 Гц).");
    EXPECT_FALSE(window->isSoundOn());
    EXPECT_TRUE(controls->imMSound2->isVisible());
    moveOver(controls->imMSound2);
    EXPECT_FALSE(controls->imMSound1->isVisible()) << "the switch cannot be turned on";
    stop();
    EXPECT_EQ(storedSoundLine(), "0") << "the player's choice is kept for the next run";
}

TEST_F(SoundsInPlay, ServerLostDuringTheRunTurnsTheSoundOffWithOneMessage)
{
    if (serverMissing())
        GTEST_SKIP() << "no sound server";
    putSounds(SoundFiles);
    writeOptions(true);
    start();
    ASSERT_TRUE(window->isSoundOn());
    // Every player hears of it.
    for (platform::WavePlayer* player : {&window->sounds().MediaPlayer1, &window->sounds().MediaPlayer3})
        emit player->failed("Пропала связь со звуковым сервером");
    // Lets the event loop run, so that a report delivered through it arrives before the boxes are
    // counted. Two players failed, yet one box is expected.
    QTest::qWait(50);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Звук отключён до следующего запуска игры. Пропала связь со звуковым сервером.");
    EXPECT_FALSE(window->isSoundOn());
    EXPECT_TRUE(controls->imMSound2->isVisible());
    click(controls->CellImages[engine::cellIndex(3, 4)]);
    EXPECT_TRUE(window->game().isBallSelected()) << "the game plays on";
    // The turtle's sound is opened even with the sound off, so this is the place where a second
    // message could slip in.
    clickTheTurtle();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    stop();
    EXPECT_EQ(storedSoundLine(), "0");
}

TEST_F(SoundsInPlay, WithoutASoundServerTheSwitchTellsWhenThePlayerWantsSound)
{
    // Set before start(), so that the program meets no server from its beginning, and put back
    // when the test ends.
    const NoSoundServer noServer(folder.filePath("no-server"));
    putSounds(SoundFiles);
    const QString told = "Звук отключён до следующего запуска игры. Не удаётся воспроизвести z1.wav: "
                         "нет устройства для вывода звука.";
    for (const bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        writeOptions(soundOn);
        std::vector<bool> clockRan;
        // Takes the place of the fixture's sink to note as well whether the clock was running at
        // each message. It asks the global window, because with the sound on the message comes
        // while start() is still at work.
        platform::setMessageSink([&](platform::MessageIcon, const QString& caption, const QString& text) {
            boxes.boxes.push_back({platform::MessageIcon::Error, caption, text});
            clockRan.push_back(frmZelvo->controls().Timer.isEnabled());
            return false;
        });
        boxes.boxes.clear();
        start();
        if (soundOn) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(clockRan, std::vector<bool>{false}) << "the clock stood while the message was open";
            EXPECT_TRUE(controls->Timer.isEnabled()) << "and runs after it";
        } else {
            EXPECT_TRUE(boxes.boxes.empty()) << "a player who wants no sound is not told";
            // The pointer over the off picture brings up imMSound1, which takes the click. Only
            // this attempt to turn the sound on brings the message.
            moveOver(controls->imMSound2);
            ASSERT_TRUE(controls->imMSound1->isVisible());
            click(controls->imMSound1);
            ASSERT_EQ(boxes.boxes.size(), 1u);
        }
        EXPECT_EQ(boxes.boxes[0].text, told);
        EXPECT_FALSE(window->isSoundOn());
        EXPECT_TRUE(controls->imMSound2->isVisible());
        // The pointer leaves the switch first, so that the next move is a fresh arrival and would
        // light it up if it still could.
        moveTo(window, {0, 0});
        moveOver(controls->imMSound2);
        EXPECT_FALSE(controls->imMSound1->isVisible()) << "told once, the switch no longer lights up";
        stop();
        // The stored line keeps the player's own choice: "0" for the one who had the sound on,
        // although it is off in this run, and "1" for the other.
        EXPECT_EQ(storedSoundLine(), soundOn ? "0" : "1");
    }
}

} // namespace
} // namespace zelvo::windows
