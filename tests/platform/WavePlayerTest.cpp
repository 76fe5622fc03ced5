/*
 * Builds small wave files byte by byte and checks how they are loaded, refused and played. The
 * file tests need only a temporary folder and compare formats, sizes and error texts. One test
 * puts a mute socket in the place of the sound server to see when a player connects and how it
 * gives up. The rest record the real server's output, turn it into milliseconds at each loudness,
 * and compare that with the steps a player was put through; they are skipped where there is no
 * server or recorder.
 */
#include "platform/WavePlayer.h"
#include "error/AppError.h"
#include "platform/WaveFile.h"
#include <ErrorMessage.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zelvo::platform {
namespace {

// What waveBytes writes into a file. The defaults make a valid sound: 1600 bytes of 16-bit mono
// are 800 frames, or 100 ms at 8000 a second. A test overrides just the field it is about.
struct WaveShape {
    quint16 encoding = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
    int sampleBytes = 1600;
    quint8 fill = 0x10;
};

// The array gets its full size first, because the conversion writes straight into its bytes and
// does not make room.
QByteArray le16(quint16 value)
{
    QByteArray b(2, '\0');
    qToLittleEndian(value, b.data());
    return b;
}
QByteArray le32(quint32 value)
{
    QByteArray b(4, '\0');
    qToLittleEndian(value, b.data());
    return b;
}

// Lays out a whole file: a 12-byte RIFF head, the format chunk, a LIST chunk that a reader has to
// step over, and the data chunk last. Without samples that makes 56 bytes, the final four being
// the data size, and other helpers rely on this when they patch the size in.
QByteArray waveBytes(const WaveShape& shape)
{
    const quint16 blockAlign = quint16(shape.channels * shape.bits / 8);
    const QByteArray format = le16(shape.encoding) + le16(shape.channels) + le32(shape.rate)
        + le32(shape.rate * blockAlign) + le16(blockAlign) + le16(shape.bits);
    // The LIST chunk has an odd size of 3, so a padding byte follows it that the size does not
    // count. A reader that forgets the padding looks for the next chunk one byte too early.
    const QByteArray chunks = "fmt " + le32(16) + format + "LIST" + le32(3) + "abc" + '\0' + "data"
        + le32(quint32(shape.sampleBytes)) + QByteArray(shape.sampleBytes, char(shape.fill));
    // The RIFF size leaves out its own eight bytes of tag and size but counts the four of "WAVE":
    // 1648 for the default file of 1656 bytes.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

class WaveFiles : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString missing() const { return path("z4.wav"); }

private:
    QTemporaryDir m_dir;
};

TEST_F(WaveFiles, TakesPlainPcmOf8Or16BitsMonoOrStereo)
{
    // Durations are cut to whole milliseconds: 100 frames at 22050 a second last 4.5 ms and count
    // as 4, and 100 frames at 44100 last 2.3 ms and count as 2.
    const struct {
        WaveShape shape;
        qint64 durationMs;
    } cases[] = {
        {{1, 1, 22050, 8, 100}, 4},
        {{1, 2, 44100, 16, 400}, 2},
        {{1, 2, 11025, 16, 7}, 0}, // a torn last frame is dropped
        {{1, 1, 8000, 16, 16000}, 1000},
        {{1, 2, 192000, 8, 100}, 0},
    };
    for (const auto& c : cases) {
        const WaveFile wave = WaveFile::load(write("ok.wav", waveBytes(c.shape)));
        EXPECT_EQ(wave.format(), (WaveFormat{c.shape.rate, c.shape.channels, c.shape.bits}));
        // Bytes in one frame over all channels. Dividing and multiplying back keeps whole frames
        // only: 7 bytes of 16-bit stereo give 7 / 4 * 4 = 4.
        const int frame = c.shape.channels * c.shape.bits / 8;
        EXPECT_EQ(wave.samples().size(), c.shape.sampleBytes / frame * frame);
        EXPECT_EQ(wave.durationMs(), c.durationMs);
    }
}

TEST_F(WaveFiles, RefusesWhatItCannotPlayNamingTheFile)
{
    // Cut off right after the LIST chunk: the format is good, but no data chunk follows.
    QByteArray noData = waveBytes({});
    noData.truncate(noData.indexOf("data"));
    const QByteArray cases[] = {
        "plain text, no sound at all\r\n",
        waveBytes({}).replace(0, 4, "RIFX"),
        waveBytes({.encoding = 2}),
        waveBytes({.channels = 3}),
        waveBytes({.bits = 24}),
        waveBytes({.rate = 0}),
        waveBytes({.rate = 40}),
        waveBytes({.rate = 7999}),
        waveBytes({.rate = 192001}),
        noData,
        QByteArray(),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(40).toHex(' ').toStdString());
        const QString path = write("z1.wav", bytes);
        EXPECT_EQ(test::messageOf([&] { WaveFile::load(path); }),
            "Не удаётся воспроизвести " + path.toStdString()
                + ": это не звуковой файл WAVE в формате PCM (8 или 16 бит, моно или стерео, от 8000 до 192000 Гц)");
    }
}

// A sound file may be replaced while the game runs, and every load looks at it anew.
TEST_F(WaveFiles, OnlyARegularFileOfAtMostSixteenMebibytesIsLoaded)
{
    const QString pipe = path("pipe");
    // Opening a pipe for reading normally blocks until a writer comes, and none ever does here, so
    // a loader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, path("link-to-pipe")));
    ASSERT_TRUE(QFile::link("/dev/zero", path("link-to-zero")));
    ASSERT_TRUE(QDir(path("")).mkdir("folder"));
    ASSERT_TRUE(QFile::link(write("short.wav", waveBytes({})), path("link-to-wave")));
    // A wave whose data chunk runs to the end of a file of `size` bytes.
    QByteArray header = waveBytes({.sampleBytes = 0});
    // Writes the data size into the last four bytes of the header, then stretches the file with
    // zeros. For a file of 100 bytes the 56-byte header leaves a data size of 44. The header is
    // patched in place and keeps its length, so it serves for each call.
    const auto sized = [&](const QString& name, qint64 size) {
        qToLittleEndian(quint32(size - header.size()), header.data() + header.size() - 4);
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(header) == header.size() && file.resize(size));
        return file.fileName();
    };
    const QString largest = sized("largest.wav", WaveFile::MaxFileBytes);
    const QString tooLarge = sized("too-large.wav", WaveFile::MaxFileBytes + 1);

    const struct {
        QString file;
        std::string message; // or "no error", with the samples below
        qsizetype sampleBytes = 0;
    } cases[] = {
        {pipe, "Cannot open file " + pipe.toStdString()},
        {path("link-to-pipe"), "Cannot open file " + path("link-to-pipe").toStdString()},
        {path("link-to-zero"), "Cannot open file " + path("link-to-zero").toStdString()},
        {path("folder"), "Cannot open file " + path("folder").toStdString()},
        {tooLarge, "Файл " + tooLarge.toStdString() + " слишком велик: больше 16 МБ"},
        {largest, "no error", WaveFile::MaxFileBytes - header.size()},
        {path("link-to-wave"), "no error", 1600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Declared outside the call, so that after a refusal it is still the empty wave and has
        // the 0 sample bytes the table expects.
        WaveFile wave;
        EXPECT_EQ(test::messageOf([&] { wave = WaveFile::load(c.file); }), c.message);
        EXPECT_EQ(wave.samples().size(), c.sampleBytes);
    }
}

TEST_F(WaveFiles, MissingFileCannotBeOpened)
{
    WavePlayer player;
    player.setFileName(missing());
    EXPECT_EQ(test::messageOf([&] { player.open(); }), "Cannot open file " + missing().toStdString());
    EXPECT_FALSE(player.isOpen());
}

TEST_F(WaveFiles, PlayerThatIsNotOpenHasNoDevice)
{
    WavePlayer player;
    EXPECT_EQ(test::messageOf([&] { player.play(); }), "No MCI device open");
    player.setFileName(missing());
    // Any failure will do here, as the text has its own test. What counts is that a failed open
    // leaves the player just as deviceless as before.
    EXPECT_NE(test::messageOf([&] { player.open(); }), "no error");
    EXPECT_EQ(test::messageOf([&] { player.play(); }), "No MCI device open");
}

// A socket where the sound server's clients are sent, at which nothing ever answers.
class SilentSoundServer {
public:
    explicit SilentSoundServer(const QString& socket)
        : m_listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
        , m_server(qgetenv("PULSE_SERVER"))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the room is copied, so the zeroed address keeps its terminating null
        // even for a path that is too long.
        std::strncpy(address.sun_path, QFile::encodeName(socket).constData(), sizeof address.sun_path - 1);
        m_listens = ::bind(m_listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_listening, 4) == 0;
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    }
    ~SilentSoundServer()
    {
        // Null stands for a variable that was not set before, which has to be unset again rather
        // than left behind empty.
        if (m_server.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_server);
        for (const int handle : m_accepted)
            ::close(handle);
        ::close(m_listening);
    }
    // A copy would close the same handles a second time and put the environment back too early.
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;

    bool listens() const { return m_listens; }
    // Whether a client came within `ms`; it is let in, and then hears nothing.
    bool clientCame(int ms)
    {
        pollfd waiting{m_listening, POLLIN, 0};
        if (::poll(&waiting, 1, ms) != 1)
            return false;
        // The handle is kept until the server goes. Closing it here would show the client a
        // hang-up, which is a different failure from a server that says nothing.
        m_accepted.push_back(::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC));
        return m_accepted.back() >= 0;
    }

private:
    int m_listening;
    bool m_listens = false;
    QByteArray m_server;
    std::vector<int> m_accepted;
};

// The server's answer comes while the program makes the rest of its windows, not while
// the first player opens; one that never answers still costs the player only a moment.
TEST_F(WaveFiles, APlayerAsksForTheSoundServerAsItIsMadeAndOpensWithoutOneThatDoesNotAnswer)
{
    // Declared before the player, so that PULSE_SERVER already names this socket when the player
    // is made, and the socket is still there when the player goes.
    SilentSoundServer server(path("silent-server"));
    ASSERT_TRUE(server.listens());
    WavePlayer player;
    ASSERT_TRUE(server.clientCame(10000)) << "the server was not asked for before the player opened";
    player.setFileName(write("z1.wav", waveBytes({})));
    EXPECT_EQ(test::messageOf([&] { player.open(); }),
        "Не удаётся воспроизвести " + path("z1.wav").toStdString() + ": звуковой сервер не отвечает");
    EXPECT_FALSE(player.isOpen());
}

// The players heard at the sound server's monitor: the test command runs a PulseAudio
// null sink, and `parec` records what reaches it.
class SoundOutput : public WaveFiles {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test's body from running, so the bodies may count on both a
        // server and parec.
        if (!WavePlayer::hasOutput())
            GTEST_SKIP() << "no sound server";
        if (QStandardPaths::findExecutable("parec").isEmpty())
            GTEST_SKIP() << "no parec to hear the sound server with";
    }

    // A square wave of 1 kHz at `level`, 8000 frames a second of 16-bit mono.
    QString square(const QString& name, int level, int ms) const
    {
        QByteArray samples;
        // Four frames low and four high make a period of 8, which is 1 kHz at 8000 frames a
        // second. The root mean square of such a wave is its level, so heard() can tell sounds
        // apart by loudness.
        for (int frame = 0; frame < 8 * ms; ++frame)
            samples += le16(quint16(qint16(frame / 4 % 2 ? level : -level)));
        // The empty wave ends in a data size of 0. That is chopped off and replaced by the true
        // size and the samples, after which the RIFF size at byte 4 must be set anew to the file's
        // length less 8.
        QByteArray bytes = waveBytes({.sampleBytes = 0});
        bytes.chop(4);
        bytes += le32(quint32(samples.size())) + samples;
        qToLittleEndian(quint32(bytes.size() - 8), bytes.data() + 4);
        return write(name, bytes);
    }

    // What the monitor heard while `actions` ran: milliseconds at each loudness, the
    // loudness of a 10 ms window rounded to the nearest multiple of Quiet.
    std::map<int, int> heard(const std::function<void()>& actions) const
    {
        QProcess recorder;
        recorder.start("parec",
            {"-d", "@DEFAULT_MONITOR@", "--format=s16le", "--rate=8000", "--channels=1", "--latency-msec=10", "--raw"});
        EXPECT_TRUE(recorder.waitForStarted(5000));
        // The actions wait for the first recorded bytes, or the beginning of a sound could be lost
        // while the recorder is still connecting.
        EXPECT_TRUE(recorder.waitForReadyRead(5000)) << "the monitor says nothing";
        actions();
        // Gives the tail of the last sound time to pass through the server before the recorder is
        // stopped.
        QTest::qWait(400);
        recorder.terminate();
        recorder.waitForFinished(5000);
        const QByteArray bytes = recorder.readAllStandardOutput();
        std::map<int, int> loudness;
        constexpr int window = 80; // frames
        // A window is 160 bytes, 80 frames of two bytes each; an incomplete one at the end is left
        // out.
        for (qsizetype at = 0; at + 2 * window <= bytes.size(); at += 2 * window) {
            double sum = 0;
            for (int frame = 0; frame < window; ++frame) {
                const double sample = qFromLittleEndian<qint16>(bytes.constData() + at + 2 * frame);
                sum += sample * sample;
            }
            // The root mean square in units of Quiet, rounded: 4400 gives 1 and is booked under
            // 3000, 4600 gives 2 and is booked under 6000. Below 1500 it gives 0, which is silence
            // and is not booked.
            const int level = int(std::lround(std::sqrt(sum / window) / Quiet));
            if (level > 0)
                loudness[level * Quiet] += 10;
        }
        return loudness;
    }

    static constexpr int Quiet = 3000; // the level of sound A
    // Far enough from Quiet to be told apart after rounding. Both sounds at once, in step with
    // each other, would come to 12000 and be booked under neither.
    static constexpr int Loud = 3 * Quiet; // of sound B
};

TEST_F(SoundOutput, PlayCutStopAndCloseAsHeard)
{
    const QString a = square("a.wav", Quiet, 600);
    const QString b = square("b.wav", Loud, 300);
    struct Step {
        enum { Play, Wait, WaitForEnd, OpenB, Close } kind;
        int ms = 0;
    };
    // The expected times follow from the steps: A cut after 200 ms by B counts 200 quiet and B's
    // whole 300 loud, while A played twice to its end counts 2 * 600 = 1200.
    const struct {
        const char* what;
        std::vector<Step> steps; // after opening A
        int quietMs; // heard of A
        int loudMs; // heard of B
    } cases[] = {
        {"a play is heard whole, once", {{Step::Play}, {Step::Wait, 900}}, 600, 0},
        {"a play while the sound still plays changes nothing",
            {{Step::Play}, {Step::Wait, 200}, {Step::Play}, {Step::Wait, 900}}, 600, 0},
        {"a new file opened and played cuts the sound",
            {{Step::Play}, {Step::Wait, 200}, {Step::OpenB}, {Step::Play}, {Step::Wait, 600}}, 200, 300},
        {"opening stops the sound", {{Step::Play}, {Step::Wait, 200}, {Step::OpenB}, {Step::Wait, 600}}, 200, 0},
        {"closing stops the sound", {{Step::Play}, {Step::Wait, 200}, {Step::Close}, {Step::Wait, 600}}, 200, 0},
        {"a sound played to its end plays again", {{Step::Play}, {Step::Wait, 800}, {Step::Play}, {Step::Wait, 800}},
            1200, 0},
        {"a play as soon as the sound has ended plays it whole again",
            {{Step::Play}, {Step::WaitForEnd}, {Step::Play}, {Step::Wait, 800}}, 1200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WavePlayer player;
        player.setFileName(a);
        player.open();
        std::map<int, int> loudness = heard([&] {
            for (const Step& step : c.steps) {
                switch (step.kind) {
                case Step::Play:
                    player.play();
                    break;
                case Step::Wait:
                    QTest::qWait(step.ms);
                    break;
                case Step::WaitForEnd:
                    // Polls while events are handled and returns soon after the end, so that the
                    // next play comes as close behind it as possible.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.isPlaying(); }, 5000));
                    break;
                case Step::OpenB:
                    player.setFileName(b);
                    player.open();
                    break;
                case Step::Close:
                    player.close();
                    break;
                }
            }
        });
        // The edges of a sound fall inside a window or two, and a busy machine may
        // let a wait run long.
        EXPECT_NEAR(loudness[Quiet], c.quietMs, 120);
        // Asking for a level that was not heard adds it with 0 ms, so cases without sound B
        // compare 0 with 0.
        EXPECT_NEAR(loudness[Loud], c.loudMs, 120);
        loudness.erase(Quiet);
        loudness.erase(Loud);
        // What remains are windows at neither level. The 40 ms allowed are four windows, room for
        // the edges of the sounds but not for a longer overlap.
        int other = 0;
        for (const auto& [level, ms] : loudness)
            other += ms;
        EXPECT_LE(other, 40) << "heard at other levels: two sounds at once";
    }
}

// The latency the sound server runs its output at, as `pactl` tells it: the least any of
// its streams asks for, corked ones too, and its own longest when none asks for less.
std::optional<long> outputLatency()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "sinks"});
    if (!pactl.waitForFinished(5000))
        return std::nullopt;
    // Takes the first match in the listing, so with several sinks the first one that tells its
    // latency counts.
    const QRegularExpressionMatch match
        = QRegularExpression(R"(configured (\d+) usec)").match(QString::fromUtf8(pactl.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLong();
}

// Each stream is one line of the short listing. When pactl cannot run there is no output and the
// count is 0.
int streamCount()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    pactl.waitForFinished(5000);
    return int(pactl.readAllStandardOutput().count('\n'));
}

// A waiting player must not keep the server's output at a short latency, which would
// wake it the more often for every other program that plays; only a sound that plays
// needs one.
TEST_F(SoundOutput, OnlyAPlayingSoundAsksTheServerForAShortLatency)
{
    if (QStandardPaths::findExecutable("pactl").isEmpty())
        GTEST_SKIP() << "no pactl to ask the sound server with";
    // Latency and stream count are read before the player exists, so streams of other programs are
    // part of the baseline.
    const std::optional<long> resting = outputLatency();
    ASSERT_TRUE(resting) << "pactl tells no latency of the output";
    const int streams = streamCount();
    WavePlayer player;
    player.setFileName(square("long.wav", Quiet, 3000));
    player.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamCount() > streams; }, 5000)) << "the stream was never made";
    // The stream has only just appeared. A latency it asked for could take effect a little later,
    // and an immediate check would miss it.
    QTest::qWait(100);
    EXPECT_EQ(outputLatency(), resting) << "a corked player asks for a latency";

    player.play();
    // The limit of 2500 ms lies within the 3000 ms the sound lasts, so the short latency has to be
    // seen while it still plays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputLatency().value_or(0) < *resting; }, 2500))
        << "a playing sound asks for no short latency";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isPlaying(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputLatency() == resting; }, 5000))
        << "a player that has played out still asks for a short latency";
}

// The states are read straight after each call, with no events handled in between, so they must
// change within open, play and close themselves. The sound of 600 ms is still running when it is
// closed.
TEST_F(SoundOutput, OpenedPlayerIsReadyAndClosedOneHasNoDevice)
{
    WavePlayer player;
    player.setFileName(square("z4.wav", Quiet, 600));
    player.open();
    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_TRUE(player.isPlaying());
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(test::messageOf([&] { player.play(); }), "No MCI device open");
}

} // namespace
} // namespace zelvo::platform
