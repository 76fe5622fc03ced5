#include "platform/WavePlayer.h"
#include "error/AppError.h"
#include "platform/WaveFile.h"
#include <ErrorMessage.h>

#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace zelvo::platform {
namespace {

struct WaveShape {
    quint16 encoding = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
    int sampleBytes = 1600;
};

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

QByteArray waveBytes(const WaveShape& shape)
{
    const quint16 blockAlign = quint16(shape.channels * shape.bits / 8);
    const QByteArray format = le16(shape.encoding) + le16(shape.channels) + le32(shape.rate)
        + le32(shape.rate * blockAlign) + le16(blockAlign) + le16(shape.bits);
    const QByteArray chunks = "fmt " + le32(16) + format + "LIST" + le32(3) + "abc" + '\0' + "data"
        + le32(quint32(shape.sampleBytes)) + QByteArray(shape.sampleBytes, '\x10');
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

    QString missing() const { return m_dir.filePath("z4.wav"); }

private:
    QTemporaryDir m_dir;
};

TEST_F(WaveFiles, TakesPlainPcmOf8Or16BitsMonoOrStereo)
{
    const struct {
        WaveShape shape;
        QAudioFormat::SampleFormat sampleFormat;
    } cases[] = {
        {{1, 1, 22050, 8, 100}, QAudioFormat::UInt8},
        {{1, 2, 44100, 16, 400}, QAudioFormat::Int16},
        {{1, 2, 11025, 16, 7}, QAudioFormat::Int16}, // a torn last frame is dropped
        {{1, 1, 8000, 16, 100}, QAudioFormat::Int16},
        {{1, 2, 192000, 8, 100}, QAudioFormat::UInt8},
    };
    for (const auto& c : cases) {
        const WaveFile wave = WaveFile::load(write("ok.wav", waveBytes(c.shape)));
        EXPECT_EQ(wave.format().sampleRate(), int(c.shape.rate));
        EXPECT_EQ(wave.format().channelCount(), c.shape.channels);
        EXPECT_EQ(wave.format().sampleFormat(), c.sampleFormat);
        EXPECT_EQ(
            wave.samples().size(), c.shape.sampleBytes / wave.format().bytesPerFrame() * wave.format().bytesPerFrame());
    }
}

TEST_F(WaveFiles, RefusesWhatItCannotPlayNamingTheFile)
{
    QByteArray noData = waveBytes({});
    noData.truncate(noData.indexOf("data"));
    const QByteArray cases[] = {
        "plain text, no sound at all\r\n",
        waveBytes({}).replace(0, 4, "RIFX"),
        waveBytes({.encoding = 2}),
        waveBytes({.channels = 3}),
        waveBytes({.bits = 24}),
        waveBytes({.rate = 0}),
        waveBytes({.rate = 40}), // would divide by zero inside the audio output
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
    EXPECT_NE(test::messageOf([&] { player.open(); }), "no error");
    EXPECT_EQ(test::messageOf([&] { player.play(); }), "No MCI device open");
}

// These need a sound server, such as PulseAudio with a null sink.
class SoundOutput : public WaveFiles {
protected:
    void SetUp() override
    {
        if (QMediaDevices::defaultAudioOutput().isNull())
            GTEST_SKIP() << "no audio output device";
    }

    // 8000 frames a second of 16-bit mono: 600 ms.
    QString sixTenths(const QString& name) const { return write(name, waveBytes({.sampleBytes = 9600})); }
};

TEST_F(SoundOutput, PlayedSoundIsNeitherRestartedNorDoubled)
{
    WavePlayer player;
    player.setFileName(sixTenths("z1.wav"));
    player.open();
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_TRUE(player.isPlaying());
    QTest::qWait(350);
    player.play();
    QTest::qWait(400);
    EXPECT_FALSE(player.isPlaying()) << "the second play restarted the sound";

    player.play();
    EXPECT_TRUE(player.isPlaying()) << "a sound played to its end starts again";
}

TEST_F(SoundOutput, OpeningStopsTheSoundOnThePlayer)
{
    WavePlayer player;
    player.setFileName(sixTenths("z4.wav"));
    player.open();
    player.play();
    player.setFileName(sixTenths("Z6.wav"));
    player.open();
    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.isPlaying());
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(test::messageOf([&] { player.play(); }), "No MCI device open");
}

} // namespace
} // namespace zelvo::platform
