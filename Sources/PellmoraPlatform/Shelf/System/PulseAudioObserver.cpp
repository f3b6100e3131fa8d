/*
 * Follows the sound server from a threaded main loop and turns its events into the observer's
 * signals. A listener holds one connection attempt: once ready, it subscribes to events and asks
 * for the default sink, and its callbacks post reports to the observer's thread. A lost server or
 * a failed start destroys the listener, and a new one is made after a pause. Stopping clears the
 * started flag, which ends this cycle.
 */
#include <PellmoraPlatform/Shelf/System/PulseAudioObserver.h>

#include <PellmoraFoundation/Literals.h>

#include <QPointer>

#include <pulse/pulseaudio.h>

namespace Pellmora {

namespace {

constexpr auto retryInterval = 3s;

} // namespace

/// Everything here runs on the listener's thread, under its loop's lock; the observer hears of it through queued calls.
struct PulseAudioObserver::Listener {
    // A changed output is reported as such and then as a plain change too, while a loss emits no
    // signal.
    enum class Report { changed, outputChanged, lost };

    explicit Listener(PulseAudioObserver& observer)
        : owner(&observer)
    {
    }

    // Must not run on the listener's own thread, because stopping the loop waits for that thread
    // to end. It also copes with a begin() that stopped halfway, with no loop or no context.
    ~Listener()
    {
        if (!loop)
            return;
        pa_threaded_mainloop_lock(loop);
        if (context) {
            // Cleared before disconnecting, which would otherwise call stateChanged and report a
            // loss.
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_set_subscribe_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        pa_threaded_mainloop_unlock(loop);
        // Done after unlocking, as the thread may need the lock to finish.
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    [[nodiscard]] bool begin()
    {
        loop = pa_threaded_mainloop_new();
        if (!loop)
            return false;
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Pellmora");
        if (!context)
            return false;
        // The callbacks are set and the connection is begun before the thread starts, so none of
        // this needs the lock.
        pa_context_set_state_callback(context, &Listener::stateChanged, this);
        pa_context_set_subscribe_callback(context, &Listener::eventArrived, this);
        return pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
               && pa_threaded_mainloop_start(loop) >= 0;
    }

    void report(Report what) const
    {
        // Queued, because a loss makes the observer destroy this listener, which can't happen on
        // the thread that reports it.
        QMetaObject::invokeMethod(
            owner.data(),
            [owner = owner, what] {
                if (!owner)
                    return;
                if (what == Report::lost) {
                    owner->loseServer();
                    return;
                }
                if (what == Report::outputChanged)
                    Q_EMIT owner->outputDeviceChanged();
                Q_EMIT owner->changed();
            },
            Qt::QueuedConnection);
    }

    /// Learns the default sink, and reports when it is another one than before.
    void readServer()
    {
        const auto keep = [](pa_context*, const pa_server_info* info, void* self) {
            auto& listener = *static_cast<Listener*>(self);
            const QByteArray name = info && info->default_sink_name ? QByteArray(info->default_sink_name) : "";
            // The first answer has no earlier sink to differ from, so it counts as a plain change.
            // Each reconnection makes a new listener and so begins this way again.
            const bool isFirst = !listener.knowsSink;
            listener.knowsSink = true;
            // Stores the new name while comparing the old one. Without a default sink the name is
            // empty, so losing or gaining one counts as another output.
            if (std::exchange(listener.sink, name) != name && !isFirst)
                listener.report(Report::outputChanged);
            else
                listener.report(Report::changed);
        };
        // Drops only this side's reference; the request goes on and its answer still arrives.
        if (pa_operation* operation = pa_context_get_server_info(context, keep, this))
            pa_operation_unref(operation);
    }

    static void stateChanged(pa_context* context, void* self)
    {
        auto& listener = *static_cast<Listener*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: {
            // Sink events cover changes of volume and mute, and server events a change of the
            // default sink.
            const auto mask =
                static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);
            if (pa_operation* operation = pa_context_subscribe(context, mask, nullptr, nullptr))
                pa_operation_unref(operation);
            // Its answer always leads to a report, so listeners to the signal also hear of a
            // server that came back.
            listener.readServer();
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: listener.report(Report::lost); break;
        default: break;
        }
    }

    static void eventArrived(pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* self)
    {
        auto& listener = *static_cast<Listener*>(self);
        // The type also carries whether something was new, changed or removed; the mask leaves
        // only what it concerns.
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
            listener.readServer();
        else
            listener.report(Report::changed);
    }

    QPointer<PulseAudioObserver> owner;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    QByteArray sink;
    bool knowsSink = false;
};

PulseAudioObserver::PulseAudioObserver(Clock& clock)
    : m_clock(clock)
{
}

PulseAudioObserver::~PulseAudioObserver() = default;

void PulseAudioObserver::start()
{
    if (m_started)
        return;
    m_started = true;
    connectAgain();
}

void PulseAudioObserver::stop()
{
    // Cleared first, so that a loss already queued for this thread finds it false and starts no
    // new wait.
    m_started = false;
    m_retry.cancel();
    m_listener.reset();
}

void PulseAudioObserver::connectAgain()
{
    m_listener.reset();
    if (!m_started)
        return;
    m_listener = std::make_unique<Listener>(*this);
    if (!m_listener->begin())
        loseServer();
}

// Reached from a queued report or straight from a begin() that failed, in both cases off the
// listener's thread.
void PulseAudioObserver::loseServer()
{
    m_listener.reset();
    if (m_started)
        m_retry = m_tasks.start(retryLater());
}

// Waits once and makes one attempt. A further failure comes back through loseServer(), which
// starts the next wait.
Task<> PulseAudioObserver::retryLater()
{
    co_await m_clock.sleep(retryInterval);
    connectAgain();
}

} // namespace Pellmora

#include "moc_PulseAudioObserver.cpp"
