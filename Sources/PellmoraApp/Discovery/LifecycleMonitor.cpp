/*
 * Takes snapshots at a steady pace and turns their differences into callbacks. Both poll() and
 * checkNow() go through publishState(), which stores the reading and returns the one it replaced;
 * poll() uses that to decide whether the environment changed.
 */
#include <PellmoraApp/Discovery/LifecycleMonitor.h>

#include <PellmoraCore/Localization/L10n.h>

#include <cmath>

namespace Pellmora {

LifecycleMonitor::LifecycleMonitor(Clock& clock, Duration interval, Callbacks callbacks)
    : m_clock(clock)
    , m_interval(interval)
    , m_callbacks(std::move(callbacks))
{
}

void LifecycleMonitor::start()
{
    if (std::exchange(m_running, true))
        return;
    schedule();
    poll();
}

void LifecycleMonitor::stop()
{
    m_running = false;
    m_polling.cancel();
    // Makes the first reading after a restart count as a first one again, whatever changed in
    // between.
    m_previous.reset();
}

void LifecycleMonitor::setPace(double pace)
{
    // NaN, infinity and 0.5 all become 1. A loop that is already waiting uses the old pace, so a
    // new one replaces it.
    pace = std::isfinite(pace) ? std::max(pace, 1.0) : 1;
    if (std::exchange(m_pace, pace) != pace && m_running)
        schedule();
}

void LifecycleMonitor::checkNow(const QString& reason)
{
    if (!m_running)
        return;
    // Stores the reading, so the next poll doesn't report the same difference again.
    publishState(m_callbacks.snapshot());
    m_callbacks.environmentChanged(L10n::translate(reason));
}

void LifecycleMonitor::schedule()
{
    m_polling = m_tasks.start(pollRepeatedly());
}

Task<> LifecycleMonitor::pollRepeatedly()
{
    for (;;) {
        // An interval of 2 s at pace 3 gives a tick every 6 s.
        co_await m_clock.nextTick(fromSeconds(toSeconds(m_interval) * m_pace));
        poll();
    }
}

void LifecycleMonitor::poll()
{
    const LifecycleSnapshot reading = m_callbacks.snapshot();
    const auto previous = publishState(reading);
    if (!previous || previous == reading)
        return;
    const bool permissionsChanged = previous->permissions != reading.permissions;
    m_callbacks.environmentChanged(L10n::translate(permissionsChanged ? u"当前构建权限已变化"_s : u"运行环境已变化"_s));
}

std::optional<LifecycleSnapshot> LifecycleMonitor::publishState(const LifecycleSnapshot& reading)
{
    auto previous = std::exchange(m_previous, reading);
    if (!previous || previous->sessionAvailable != reading.sessionAvailable)
        m_callbacks.sessionChanged(reading.sessionAvailable);
    if (!previous || previous->permissions != reading.permissions)
        m_callbacks.permissionsChanged(reading.permissions, previous.has_value());
    return previous;
}

} // namespace Pellmora
