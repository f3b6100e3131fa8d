/*
 * Turns bare wheel events into gesture samples, where the alarm `m_end` alone tells an open
 * gesture from none: each event with movement schedules it anew, and its firing or a switch of
 * device kind closes the gesture.
 */
#include <PellmoraPlatform/Shelf/Input/ShelfWheelGestures.h>

namespace Pellmora {

ShelfWheelGestures::ShelfWheelGestures(Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

void ShelfWheelGestures::receive(QPoint angleDelta, QPoint pixelDelta, bool inverted)
{
    const bool isPrecise = !pixelDelta.isNull();
    // A wheel's 60 becomes 0.5 notches, while pixel deltas pass unscaled.
    const QPointF delta = isPrecise ? QPointF(pixelDelta) : QPointF(angleDelta) / notch;
    if (delta.isNull())
        return;
    // Another kind of device begins a gesture of its own.
    if (m_end && isPrecise != m_isPrecise)
        end();
    const double sign = inverted ? -1 : 1;
    const Phase phase = m_end ? Phase::changed : Phase::began;
    m_isPrecise = isPrecise;
    m_end = m_clock.schedule(m_clock.now() + gestureGap, [this] { end(); });
    m_hooks.onSample({.right = -(sign * delta.x()), .up = sign * delta.y(), .isPrecise = isPrecise, .phase = phase});
}

void ShelfWheelGestures::end()
{
    // Cleared before the hook runs, so that an event received from inside it begins a new gesture.
    m_end.reset();
    m_hooks.onSample({.isPrecise = m_isPrecise, .phase = Phase::ended});
}

} // namespace Pellmora
