#include <PellmoraCore/Reveal/RevealGestures.h>

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace Pellmora {

std::optional<ScrollRevealGesture::Action> ScrollRevealGesture::add(double downward, Instant at, bool continuous)
{
    if (downward == 0 || !std::isfinite(downward))
        return std::nullopt;

    const Action direction = downward > 0 ? Action::reveal : Action::hide;
    if (direction != m_direction || !m_lastTime || at - *m_lastTime > gestureGap) {
        m_direction = direction;
        m_travel = 0;
        m_acted = false;
    }
    m_lastTime = at;
    m_travel += continuous ? std::abs(downward) : std::max(std::abs(downward), threshold);
    if (m_acted || m_travel < threshold)
        return std::nullopt;
    m_acted = true;
    return direction;
}

std::optional<Instant> HoverRevealTracker::moved(QPointF to, bool inZone, Instant at, Duration delay)
{
    if (!inZone)
        reset();
    // Moving about near the entry doesn't restart the delay. A pointer that glides on along the bar rests somewhere
    // else, and the delay counts from where it has gone.
    const bool hasDrifted = m_entry && QLineF(m_entry->point, to).length() > maximumDrift;
    if (!inZone || (m_entry && !hasDrifted))
        return std::nullopt;
    m_entry = Entry{to, at};
    return at + delay;
}

bool HoverRevealTracker::fire(QPointF point, bool inZone, Instant at, Duration delay)
{
    constexpr auto timerSlack = 1ms;

    if (!m_entry)
        return false;
    const bool hasStayed = inZone && QLineF(m_entry->point, point).length() <= maximumDrift;
    if (hasStayed && m_entry->time + delay > at + timerSlack)
        return false;
    reset();
    return hasStayed;
}

} // namespace Pellmora
