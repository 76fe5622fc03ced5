#pragma once

#include "error/AppError.h"
#include "platform/WaveFile.h"

#include <QObject>
#include <QString>

#include <memory>

struct pa_operation;
struct pa_stream;

namespace zelvo::platform {

class SoundServer;

// What a player raises when there is no sound server to play on: the game says so only
// when the player wants sound, while a faulty file is reported at once.
class NoSoundOutput : public AppError {
public:
    using AppError::AppError;
};

// Plays one wave file at a time on the sound server's default output. Play returns at
// once and the sound goes on by itself. A play while the sound still plays changes
// nothing, and one after it has played to its end starts it again from its beginning:
// one player never sounds twice at once, and a quick second click never cuts the sound
// of the first. Nothing here waits on the server while the game runs: a server that
// hangs or goes away costs no click, and what breaks is reported by `failed`.
class WavePlayer : public QObject {
    Q_OBJECT

public:
    explicit WavePlayer(QObject* parent = nullptr);
    ~WavePlayer() override;

    QString fileName() const { return m_fileName; }
    // The file that the next open() opens.
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Closes what the player held, stopping its sound, and opens the file before it
    // returns. Raises an error naming the file when it is missing, unreadable or not a
    // playable wave file, and NoSoundOutput when there is no sound server to play it on.
    void open();
    void close();
    bool isOpen() const { return m_stream != nullptr; }

    // Raises the no-device error when the player is not open.
    void play();
    // From a play until the server has played the last of the sound's samples.
    bool isPlaying() const;

    // Whether there is a sound server that takes sound now.
    static bool hasOutput();

signals:
    // The sound server refused the player's sound or went away: the player stays
    // silent. Sent on the thread the player lives on.
    void failed(const QString& why);

private:
    void startSound(); // under the server's lock, on a ready stream
    void cancelDrain(); // under the server's lock
    void feed(size_t wanted);
    void reportFailure(const QString& reason);
    static void onStateChanged(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, size_t wanted, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    QString m_fileName;
    WaveFile m_wave;
    std::shared_ptr<SoundServer> m_server;
    // Under the server's lock:
    pa_stream* m_stream = nullptr;
    pa_operation* m_draining = nullptr;
    bool m_startWhenReady = false;
    bool m_playing = false;
    qsizetype m_written = 0; // of the sound now playing
};

} // namespace zelvo::platform
