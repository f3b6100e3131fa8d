/*
 * Feeds load readings into the pause state at a fixed interval while enabled, and signals when the
 * pause begins or ends.
 */
#include <PellmoraApp/Health/SystemLoadMonitor.h>

namespace Pellmora {

SystemLoadMonitor::SystemLoadMonitor(Clock& clock, Sampler sample)
    : m_clock(clock)
    , m_load(clock)
    , m_sample(sample ? std::move(sample) : [this] { return m_load.sample(); })
{
}

void SystemLoadMonitor::setEnabled(bool enabled)
{
    if (!enabled) {
        m_sampling = {};
        setState({});
    } else if (!m_sampling.isRunning()) {
        m_sampling = m_tasks.start(keepSampling());
    }
}

Task<> SystemLoadMonitor::keepSampling()
{
    while (!ThisTask::isCancelled()) {
        const auto load = co_await m_sample();
        // Sampling may be switched off during the wait. Recording that late reading would bring
        // back the state that setEnabled() has just cleared.
        if (load && !ThisTask::isCancelled()) {
            auto state = m_state;
            state.record(*load, m_clock.now());
            setState(state);
        }
        co_await m_clock.sleep(SystemLoadPause::sampleInterval);
    }
}

void SystemLoadMonitor::setState(const SystemLoadPause& state)
{
    // Each reading is stored, but listeners hear only of a change in `paused`.
    if (std::exchange(m_state, state).paused != state.paused)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_SystemLoadMonitor.cpp"
