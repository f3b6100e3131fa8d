/*
 * Starts a reading from evaluate(), waits for it in readOnce(), and publishes the answer unless
 * reset() has raised the run number meanwhile.
 */
#include <PellmoraShelf/Model/ShelfDeviceUseWatch.h>

namespace Pellmora {

ShelfDeviceUseWatch::ShelfDeviceUseWatch(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

void ShelfDeviceUseWatch::evaluate()
{
    if (!m_hooks.indicatorEnabled()) {
        publish({});
        return;
    }
    if (!m_hooks.presentationAvailable())
        return;
    // Ticks 1, 4, 7...: the first tick reads at once.
    if (++m_ticks % sampleEvery != 1 || m_reading)
        return;
    // A reading that falls due during another is skipped, not put off: if tick 4 finds one under
    // way, the next chance is tick 7.
    m_reading = true;
    m_reader = m_tasks.start(readOnce(m_run));
}

void ShelfDeviceUseWatch::reset()
{
    ++m_run;
    m_reader.cancel();
    m_reading = false;
    m_ticks = 0;
    publish({});
}

Task<> ShelfDeviceUseWatch::readOnce(std::uint64_t run)
{
    const ShelfDeviceUse use = co_await m_worker.run([read = m_hooks.read] { return read(); });
    // Leaves m_reading alone, since by now it may belong to a reading of the new run.
    if (run != m_run)
        co_return;
    m_reading = false;
    if (!m_hooks.isRunning() || !m_hooks.indicatorEnabled() || use == m_use)
        co_return;
    publish(use);
    m_hooks.reselect();
    m_hooks.presentationChanged();
}

void ShelfDeviceUseWatch::publish(ShelfDeviceUse use)
{
    if (use == m_use)
        return;
    m_use = use;
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_ShelfDeviceUseWatch.cpp"
