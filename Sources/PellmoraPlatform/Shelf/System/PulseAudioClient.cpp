/*
 * Wraps PulseAudio's asynchronous API in blocking calls by running its main loop on the calling
 * thread. Each public call takes the lock, gets a ready connection, and then starts operations one
 * by one, waiting for each. The server's answers arrive in callbacks that fill a local variable
 * through a pointer. Nothing runs the loop between calls, so a connection first catches up with
 * missed events before it is used again.
 */
#include <PellmoraPlatform/Shelf/System/PulseAudioClient.h>

#include <PellmoraCore/Shelf/System/ShelfVolumeRules.h>
#include <PellmoraFoundation/Literals.h>

#include <QDeadlineTimer>

#include <pulse/pulseaudio.h>

#include <functional>
#include <unordered_set>

namespace Pellmora {

namespace {

// Limits each wait on its own. One call can make several: connecting, finding the default sink,
// reading it and setting it.
constexpr auto answerLimit = 3s;

struct Sink {
    pa_cvolume volume{};
    bool muted = false;
};

} // namespace

// One main loop with one context on it. It is used only under the client's lock, as neither may be
// driven by two threads at once.
struct PulseAudioClient::Connection {
    // Declared before the context and so destroyed after it, since the context works through this
    // loop.
    std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop{pa_mainloop_new(), pa_mainloop_free};
    std::unique_ptr<pa_context, decltype(&pa_context_unref)> context{nullptr, pa_context_unref};

    ~Connection()
    {
        // The context is absent when connecting never got as far as creating it.
        if (context)
            pa_context_disconnect(context.get());
    }

    [[nodiscard]] bool connect()
    {
        context.reset(pa_context_new(pa_mainloop_get_api(loop.get()), "Pellmora"));
        // The flag keeps the library from starting a server of its own when none is running.
        if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        // The call above only begins the handshake; the state moves to ready as the loop runs.
        return runUntil([this] { return pa_context_get_state(context.get()) == PA_CONTEXT_READY; });
    }

    /// Takes in what happened since the last call first, such as the server having gone.
    [[nodiscard]] bool isReady() const
    {
        if (!context)
            return false;
        // Handles waiting events without blocking until none is left. Without this the state would
        // still be the one the last call saw.
        while (pa_mainloop_iterate(loop.get(), 0, nullptr) > 0) {}
        return pa_context_get_state(context.get()) == PA_CONTEXT_READY;
    }

    /// Runs the loop until the operation is done; false when it failed to start, or the server went or fell silent.
    bool await(pa_operation* operation)
    {
        if (!operation)
            return false;
        // A cancelled operation also ends the wait, so callers look at the answer too and not only
        // at this result.
        const bool done = runUntil([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        // The caller hands over its reference, which is dropped here whether or not the wait
        // succeeded.
        pa_operation_unref(operation);
        return done;
    }

    // Makes single passes of the loop until the condition holds. It is tested before each pass, so
    // one that already holds needs no waiting.
    bool runUntil(const std::function<bool()>& isDone)
    {
        const QDeadlineTimer deadline{answerLimit};
        while (!isDone()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline.remainingTimeAsDuration());
            // The time left, in microseconds, bounds how long the poll may sleep. The context's
            // state is checked on each pass, so a lost server ends the wait at once and not at the
            // deadline.
            if (left <= 0us || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context.get()))
                || pa_mainloop_prepare(loop.get(), static_cast<int>(left.count())) < 0
                || pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
                return false;
        }
        return true;
    }

    std::optional<QByteArray> defaultSinkName()
    {
        std::optional<QByteArray> name;
        const auto keep = [](pa_context*, const pa_server_info* info, void* answer) {
            if (info && info->default_sink_name)
                *static_cast<std::optional<QByteArray>*>(answer) = QByteArray(info->default_sink_name);
        };
        if (!await(pa_context_get_server_info(context.get(), keep, &name)))
            return std::nullopt;
        return name;
    }

    std::optional<Sink> sink(const QByteArray& name)
    {
        std::optional<Sink> sink;
        // The library calls this once with the sink and once more with null to end the list, so
        // null must not clear the answer.
        const auto keep = [](pa_context*, const pa_sink_info* info, int, void* answer) {
            if (info)
                *static_cast<std::optional<Sink>*>(answer) = Sink{.volume = info->volume, .muted = info->mute != 0};
        };
        if (!await(pa_context_get_sink_info_by_name(context.get(), name.constData(), keep, &sink)))
            return std::nullopt;
        return sink;
    }

    // Starts a change to a sink and waits for its outcome. True needs both a finished operation
    // and the server's consent.
    bool succeeded(pa_operation* (*start)(pa_context*, const char*, const void*, pa_context_success_cb_t, void*),
                   const QByteArray& name, const void* value)
    {
        bool success = false;
        const auto keep = [](pa_context*, int result, void* answer) { *static_cast<bool*>(answer) = result != 0; };
        return await(start(context.get(), name.constData(), value, keep, &success)) && success;
    }
};

PulseAudioClient::PulseAudioClient() = default;
PulseAudioClient::~PulseAudioClient() = default;

// Gives a ready connection or null; the caller must hold m_turn. A context that has failed can't
// be connected again, so the whole connection is replaced. One that fails to connect is dropped,
// and the next call tries afresh.
PulseAudioClient::Connection* PulseAudioClient::connection()
{
    if (m_connection && m_connection->isReady())
        return m_connection.get();
    m_connection = std::make_unique<Connection>();
    if (!m_connection->connect()) {
        m_connection.reset();
        return nullptr;
    }
    return m_connection.get();
}

ShelfAudioReading PulseAudioClient::readOutput()
{
    const std::scoped_lock lock(m_turn);
    Connection* server = connection();
    const auto name = server ? server->defaultSinkName() : std::nullopt;
    const auto sink = name ? server->sink(*name) : std::nullopt;
    if (!sink)
        return {};
    // The loudest channel stands for the sink: with one channel at half and one at full, the level
    // reads as 1.
    const bool hasVolume = pa_cvolume_valid(&sink->volume) != 0;
    return {
        .volume = hasVolume ? std::optional(ShelfVolumeRules::clampedLevel(
                                  static_cast<double>(pa_cvolume_max(&sink->volume)) / PA_VOLUME_NORM))
                            : std::nullopt,
        .muted = sink->muted,
        .canSetVolume = hasVolume,
        .canSetMute = true,
    };
}

bool PulseAudioClient::writeVolume(double level)
{
    const std::scoped_lock lock(m_turn);
    Connection* server = connection();
    const auto name = server ? server->defaultSinkName() : std::nullopt;
    auto sink = name ? server->sink(*name) : std::nullopt;
    if (!sink || !pa_cvolume_valid(&sink->volume))
        return false;
    // Adding 0.5 rounds to the nearest step: 0.3 of 65536 is 19660.8 and becomes 19661, where the
    // cast alone would give 19660.
    const auto target = static_cast<pa_volume_t>(ShelfVolumeRules::clampedLevel(level) * PA_VOLUME_NORM + 0.5);
    // A sink driven above its nominal level reads as full; asking for full must not turn it down.
    if (target == PA_VOLUME_NORM && pa_cvolume_max(&sink->volume) >= PA_VOLUME_NORM)
        return true;
    // Brings the loudest channel to the target and the others along in proportion: 65536 and 32768
    // scaled to 32768 become 32768 and 16384. With all channels at 0 there is no proportion, and
    // each gets the target.
    pa_cvolume_scale(&sink->volume, target);
    const auto setVolume = [](pa_context* context, const char* sinkName, const void* volume,
                              pa_context_success_cb_t done, void* answer) {
        return pa_context_set_sink_volume_by_name(context, sinkName, static_cast<const pa_cvolume*>(volume), done,
                                                  answer);
    };
    return server->succeeded(setVolume, *name, &sink->volume);
}

bool PulseAudioClient::writeMute(bool muted)
{
    const std::scoped_lock lock(m_turn);
    Connection* server = connection();
    const auto name = server ? server->defaultSinkName() : std::nullopt;
    if (!name)
        return false;
    // Passed by address, so that volume and mute can share the signature that succeeded() expects.
    const int value = muted ? 1 : 0;
    const auto setMute = [](pa_context* context, const char* sinkName, const void* mute, pa_context_success_cb_t done,
                            void* answer) {
        return pa_context_set_sink_mute_by_name(context, sinkName, *static_cast<const int*>(mute), done, answer);
    };
    return server->succeeded(setMute, *name, &value);
}

std::optional<std::vector<PulseAudioClient::Recording>> PulseAudioClient::recordings()
{
    const std::scoped_lock lock(m_turn);
    Connection* server = connection();
    if (!server)
        return std::nullopt;

    // A source output names only the index of its source, and whether that is a monitor stands in
    // the source's own entry. Both lists are gathered first and joined below.
    struct Listing {
        std::unordered_set<std::uint32_t> monitors;
        std::vector<std::pair<std::uint32_t, Recording>> outputs;
    } listing;
    const auto keepSource = [](pa_context*, const pa_source_info* info, int, void* answer) {
        if (info && info->monitor_of_sink != PA_INVALID_INDEX)
            static_cast<Listing*>(answer)->monitors.insert(info->index);
    };
    const auto keepOutput = [](pa_context*, const pa_source_output_info* info, int, void* answer) {
        if (!info)
            return;
        Recording recording{.corked = info->corked != 0};
        // The id is an optional text property; when it is missing or no number, processID stays
        // absent.
        if (const char* process = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID)) {
            bool valid = false;
            if (const qint64 id = QByteArray(process).toLongLong(&valid); valid)
                recording.processID = id;
        }
        static_cast<Listing*>(answer)->outputs.emplace_back(info->source, recording);
    };
    // The second request starts only after the first is complete. If either fails the result is
    // none, not a partial list.
    if (!server->await(pa_context_get_source_info_list(server->context.get(), keepSource, &listing))
        || !server->await(pa_context_get_source_output_info_list(server->context.get(), keepOutput, &listing)))
        return std::nullopt;

    std::vector<Recording> recordings;
    for (auto& [source, recording] : listing.outputs) {
        recording.fromMonitor = listing.monitors.contains(source);
        recordings.push_back(recording);
    }
    return recordings;
}

} // namespace Pellmora
