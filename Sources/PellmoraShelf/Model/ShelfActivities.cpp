/*
 * Keeps one scheduler and changes it by way of a copy, which store() puts in its place, signalling
 * only if the two differ. show(), tick() and dismiss() take the time first; reselect() uses the
 * time already taken.
 */
#include <PellmoraShelf/Model/ShelfActivities.h>

namespace Pellmora {

ShelfActivities::ShelfActivities(Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_now(clock.now())
{
}

void ShelfActivities::show(ShelfActivityKind kind, double seconds)
{
    if (!m_hooks.isRunning())
        return;
    m_now = m_clock.now();
    // Must come before candidates(), whose claims may read the wall time that this brings up to
    // date.
    m_hooks.takeTime();
    ShelfActivityScheduler next = m_scheduler;
    next.show(kind, seconds, m_now);
    // Chosen after the lease is granted, so that the choice takes it into account.
    next.select(m_now, m_hooks.candidates());
    store(next);
    m_hooks.presentationChanged();
}

void ShelfActivities::reselect()
{
    ShelfActivityScheduler next = m_scheduler;
    next.select(m_now, m_hooks.candidates());
    store(next);
}

void ShelfActivities::tick()
{
    m_now = m_clock.now();
    reselect();
}

void ShelfActivities::dismiss()
{
    if (!m_hooks.isRunning() || !m_scheduler.current())
        return;
    m_now = m_clock.now();
    m_hooks.takeTime();
    ShelfActivityScheduler next = m_scheduler;
    next.dismissCurrent(m_now, m_hooks.candidates());
    store(next);
    m_hooks.presentationChanged();
}

void ShelfActivities::reset()
{
    store({});
}

void ShelfActivities::store(const ShelfActivityScheduler& scheduler)
{
    if (scheduler == m_scheduler)
        return;
    m_scheduler = scheduler;
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_ShelfActivities.cpp"
