/*
 * Compares the set of status item windows with a remembered reference on every tick. A difference
 * leads from watch() to reindex(), which waits in settled() until two looks agree, has the menu
 * bar read and returns the new reference.
 */
#include <PellmoraApp/Discovery/MenuBarReindexer.h>

namespace Pellmora {

MenuBarReindexer::MenuBarReindexer(Hooks hooks, Clock& clock, Duration interval, Duration settle)
    : m_hooks(std::move(hooks))
    , m_clock(clock)
    , m_interval(interval)
    , m_settle(settle)
{
}

void MenuBarReindexer::start()
{
    if (!m_watch.isRunning())
        m_watch = m_tasks.start(watch());
}

void MenuBarReindexer::stop()
{
    m_watch = {};
    m_reference.reset();
    setReading(false);
}

void MenuBarReindexer::noteRead()
{
    if (m_watch.isRunning() && !m_reference)
        m_reference = m_hooks.signature();
}

Task<> MenuBarReindexer::watch()
{
    while (true) {
        // On the shared schedule, so that this watch wakes the program together with the other loops.
        co_await m_clock.nextTick(std::chrono::round<Duration>(m_interval * m_hooks.pace()));
        // The reference survives being held, which is how a change made meanwhile is noticed
        // later.
        if (m_hooks.held())
            continue;
        if (!m_hooks.eligible())
            m_reference.reset();
        else if (const Signature sample = m_hooks.signature(); !m_reference)
            m_reference = sample;
        else if (sample != *m_reference)
            m_reference = co_await reindex(sample);
    }
}

Task<MenuBarReindexer::Signature> MenuBarReindexer::reindex(Signature sample)
{
    setReading(true);
    // The reference dates from before the read, so an item that arrives during it still shows up
    // as a difference at the next look.
    sample = co_await settled(sample);
    co_await m_hooks.read();
    // After a stop, onFinished must not be called.
    ThisTask::throwIfCancelled();
    setReading(false);
    m_hooks.onFinished();
    co_return sample;
}

Task<MenuBarReindexer::Signature> MenuBarReindexer::settled(Signature candidate)
{
    for (int samples = 0; samples < maximumSettleSamples; ++samples) {
        co_await wait(m_settle);
        // From {1, 2}, looks that give {1, 2, 3} and {1, 2, 3} end the wait at the second.
        const Signature previous = std::exchange(candidate, m_hooks.signature());
        if (candidate == previous)
            break;
    }
    co_return candidate;
}

Task<> MenuBarReindexer::wait(Duration base)
{
    return m_clock.sleep(std::chrono::round<Duration>(base * m_hooks.pace()));
}

void MenuBarReindexer::setReading(bool reading)
{
    if (std::exchange(m_reading, reading) != reading)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_MenuBarReindexer.cpp"
