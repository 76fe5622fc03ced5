#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>

namespace zelvo::platform {

// Plays one wave file at a time on the default audio output. Play returns at once and
// the sound goes on by itself; a sound that is still playing is neither restarted nor
// doubled, while one that has played to its end starts again from the beginning.
class WavePlayer : public QObject {
    Q_OBJECT

public:
    explicit WavePlayer(QObject* parent = nullptr);

    QString fileName() const { return m_fileName; }
    // The file that the next open() opens.
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Closes what the player held, stopping its sound, and opens the file before it
    // returns. Raises an error naming the file when it is missing, unreadable or not a
    // playable wave file, or when there is no audio output to play it on.
    void open();
    void close();
    bool isOpen() const { return m_sink != nullptr; }

    // Raises the no-device error when the player is not open.
    void play();
    bool isPlaying() const;

private:
    QString m_fileName;
    QBuffer m_samples;
    std::unique_ptr<QAudioSink> m_sink; // after m_samples: it reads them until it goes
    qint64 m_durationMs = 0;
    QElapsedTimer m_sinceStart;
};

} // namespace zelvo::platform
