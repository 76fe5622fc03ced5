#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct pa_context;
struct pa_threaded_mainloop;

namespace zelvo::platform {

// The program's one connection to the sound server (PulseAudio, or PipeWire serving its
// protocol), run by libpulse on a thread of its own. The wave players share it: the
// first one made asks for it, and it goes with the last of them.
class SoundServer : public QObject {
    Q_OBJECT

public:
    // The shared connection, asked for now if no player holds one, on a thread of its
    // own: the program goes on without waiting for the asking or for the server's answer.
    static std::shared_ptr<SoundServer> shared();
    ~SoundServer() override;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Empty while the server takes sound; otherwise why it does not. Waits for the
    // server's first answer: one that has not come within a moment of the asking counts
    // as none, so that a hung server cannot hold up the game.
    QString failure();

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

    std::thread m_asking; // makes the connection below; joined before any use of it
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;

    std::chrono::steady_clock::time_point m_answerDue; // of the first answer, set as it is asked
    std::mutex m_mutex; // guards what libpulse's thread reports below
    std::condition_variable m_settled;
    bool m_ready = false;
    QString m_failure; // set when the connection fails or breaks
};

} // namespace zelvo::platform
