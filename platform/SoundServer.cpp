#include "platform/SoundServer.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <chrono>

namespace zelvo::platform {
namespace {

// Long enough for the server of a busy machine to answer; short enough that a hung one
// costs the player only a moment, once, at start-up.
constexpr std::chrono::milliseconds AnswerTime{2000};

} // namespace

std::shared_ptr<SoundServer> SoundServer::shared()
{
    static std::weak_ptr<SoundServer> current;
    std::shared_ptr<SoundServer> server = current.lock();
    if (!server) {
        server.reset(new SoundServer);
        // Asked for on a thread, where libpulse reads its settings and cookie and starts
        // a thread of its own, while this one goes on.
        server->m_asking = std::thread([asking = server.get()] { asking->connect(); });
        current = server;
    }
    return server;
}

SoundServer::SoundServer() = default;

// libpulse's thread is stopped first: after that nothing calls back into this object,
// whatever state the connection is in.
SoundServer::~SoundServer()
{
    if (m_asking.joinable())
        m_asking.join();
    if (m_mainloop)
        pa_threaded_mainloop_stop(m_mainloop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_mainloop)
        pa_threaded_mainloop_free(m_mainloop);
}

void SoundServer::connect()
{
    const QString none = QCoreApplication::translate("Zelvo", "нет устройства для вывода звука");
    m_mainloop = pa_threaded_mainloop_new();
    if (m_mainloop)
        m_context = pa_context_new(
            pa_threaded_mainloop_get_api(m_mainloop), QCoreApplication::applicationName().toUtf8().constData());
    if (!m_context) {
        m_failure = none;
        return;
    }
    pa_context_set_state_callback(m_context, &SoundServer::onStateChanged, this);
    m_answerDue = std::chrono::steady_clock::now() + AnswerTime;
    // A game starts no sound server of its own: the desktop runs one, or there is none.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_mainloop) < 0) {
        m_failure = none;
        return;
    }
}

QString SoundServer::failure()
{
    // Done in a moment: libpulse's own thread waits for the server.
    if (m_asking.joinable())
        m_asking.join();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_settled.wait_until(lock, m_answerDue, [this] { return m_ready || !m_failure.isEmpty(); }))
        m_failure = QCoreApplication::translate("Zelvo", "звуковой сервер не отвечает");
    return m_failure;
}

// On libpulse's thread, under the lock.
void SoundServer::onStateChanged(pa_context* context, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state != PA_CONTEXT_READY && state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED)
        return;
    {
        const std::lock_guard<std::mutex> lock(server->m_mutex);
        const bool wasReady = server->m_ready;
        // A server that answers after it was given up on stays given up: the players
        // were told there is none.
        server->m_ready = state == PA_CONTEXT_READY && server->m_failure.isEmpty();
        if (state != PA_CONTEXT_READY && server->m_failure.isEmpty())
            server->m_failure = wasReady ? QCoreApplication::translate("Zelvo", "пропала связь со звуковым сервером")
                                         : QCoreApplication::translate("Zelvo", "нет устройства для вывода звука");
        if (wasReady && !server->m_ready)
            QMetaObject::invokeMethod(
                server, [server] { emit server->lost(); }, Qt::QueuedConnection);
    }
    server->m_settled.notify_all();
}

SoundServer::Lock::Lock(SoundServer& server)
    : m_mainloop(server.m_mainloop)
{
    pa_threaded_mainloop_lock(m_mainloop);
}

SoundServer::Lock::~Lock()
{
    pa_threaded_mainloop_unlock(m_mainloop);
}

} // namespace zelvo::platform
