#include <PellmoraPlatform/Widgets/Actions/AudioOutput.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QDeadlineTimer>

#include <pulse/pulseaudio.h>

#include <mutex>

namespace Pellmora::AudioOutput {
namespace {

constexpr auto answerLimit = 10s;
constexpr auto defaultSink = "@DEFAULT_SINK@";

/// A connection to the sound server whose calls block.
class SoundServer {
public:
    [[nodiscard]] bool connect()
    {
        if (!m_context || pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        return runUntil([this] { return pa_context_get_state(m_context.get()) == PA_CONTEXT_READY; });
    }

    [[nodiscard]] std::optional<bool> isMuted()
    {
        const auto keep = [](pa_context*, const pa_sink_info* sink, int, void* answer) {
            if (sink)
                *static_cast<std::optional<bool>*>(answer) = sink->mute;
        };
        return answerTo(pa_context_get_sink_info_by_name(m_context.get(), defaultSink, keep, &m_answer));
    }

    [[nodiscard]] bool setMuted(bool muted)
    {
        const auto keep = [](pa_context*, int success, void* answer) {
            *static_cast<std::optional<bool>*>(answer) = success;
        };
        return answerTo(pa_context_set_sink_mute_by_name(m_context.get(), defaultSink, muted, keep, &m_answer)) == true;
    }

private:
    std::optional<bool> answerTo(pa_operation* operation)
    {
        if (operation) {
            runUntil([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
            pa_operation_unref(operation);
        }
        return std::exchange(m_answer, std::nullopt);
    }

    bool runUntil(const std::function<bool()>& isDone)
    {
        while (!isDone()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(m_deadline.remainingTimeAsDuration());
            if (left <= 0us || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context.get()))
                || pa_mainloop_prepare(m_loop.get(), static_cast<int>(left.count())) < 0
                || pa_mainloop_poll(m_loop.get()) < 0 || pa_mainloop_dispatch(m_loop.get()) < 0)
                return false;
        }
        return true;
    }

    QDeadlineTimer m_deadline{answerLimit};
    std::optional<bool> m_answer;
    std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> m_loop{pa_mainloop_new(), pa_mainloop_free};
    std::unique_ptr<pa_context, decltype(&pa_context_unref)> m_context{
        pa_context_new(pa_mainloop_get_api(m_loop.get()), "Pellmora"), pa_context_unref};
};

bool toggleMuteNow()
{
    // Two toggles at once must not both read the same state.
    static std::mutex turn;
    const std::scoped_lock lock(turn);

    SoundServer server;
    const std::optional<bool> muted = server.connect() ? server.isMuted() : std::nullopt;
    return muted && server.setMuted(!*muted);
}

} // namespace

Task<bool> toggleMute()
{
    return onWorker(toggleMuteNow);
}

} // namespace Pellmora::AudioOutput
