/*
 * Passes samples that have a phase or momentum straight through, and groups the rest into
 * gestures, with m_end set for as long as one is open.
 */
#include <PellmoraShelf/Desktop/ShelfWheelPhases.h>

namespace Pellmora {

ShelfWheelPhases::ShelfWheelPhases(Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

void ShelfWheelPhases::receive(ShelfScrollSample sample)
{
    if (sample.phase != ShelfScrollSample::Phase::none || sample.isMomentum) {
        m_hooks.onSample(sample);
        return;
    }
    if (sample.right == 0 && sample.up == 0)
        return;
    // Another kind of device begins a gesture of its own.
    if (m_end && sample.isPrecise != m_isPrecise)
        end();
    sample.phase = m_end ? ShelfScrollSample::Phase::changed : ShelfScrollSample::Phase::began;
    m_isPrecise = sample.isPrecise;
    // Each sample puts the end off: samples at 0, 200 and 400 ms make one gesture, which ends at
    // 700 ms.
    m_end = m_clock.schedule(m_clock.now() + gestureGap, [this] { end(); });
    m_hooks.onSample(sample);
}

void ShelfWheelPhases::end()
{
    // Cleared first, so that a sample arriving from inside the hook begins a new gesture.
    m_end.reset();
    m_hooks.onSample({.isPrecise = m_isPrecise, .phase = ShelfScrollSample::Phase::ended});
}

} // namespace Pellmora
