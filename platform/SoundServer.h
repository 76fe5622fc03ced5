#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

struct pa_context;
struct pa_threaded_mainloop;

namespace zelvo::platform {

// The program's one connection to the sound server (PulseAudio, or PipeWire serving its
// protocol), run by libpulse on a thread of its own. The wave players share it: the
// first to open makes it, and it goes with the last of them.
class SoundServer : public QObject {
    Q_OBJECT

public:
    // The shared connection, made now if no player holds one. A server that does not
    // answer within a moment counts as none, so that a hung server cannot hold up the game.
    static std::shared_ptr<SoundServer> shared();
    ~SoundServer() override;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Empty while the server takes sound; otherwise why it does not.
    QString failure() const;

    // Every call into libpulse holds this lock, which libpulse's thread takes around the
    // callbacks it makes; no one waits for the server while holding it.
    class Lock {
    public:
        explicit Lock(SoundServer& server);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* m_mainloop;
    };
    // Only under the lock.
    pa_context* context() const { return m_context; }

signals:
    // The connection broke during the run (the server went away or was restarted).
    // Sent to the thread the connection was made on.
    void lost();

private:
    SoundServer();
    void connect();
    static void onStateChanged(pa_context* context, void* self);

    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;

    mutable std::mutex m_mutex; // guards what libpulse's thread reports below
    std::condition_variable m_settled;
    bool m_ready = false;
    QString m_failure; // set when the connection fails or breaks
};

} // namespace zelvo::platform
