/*
 * Keeps time as a number that moves only when a test advances it, with the alarms sorted by
 * deadline. Both ways of advancing ring one alarm at a time and let the tasks settle before
 * looking for the next, so an alarm set by a woken task still rings in its turn.
 */
#include <Support/Foundation/ManualClock.h>

namespace Pellmora::Testing {

QDateTime ManualClock::wallTime() const
{
    return m_wallTime.addMSecs(std::chrono::floor<std::chrono::milliseconds>(m_now - m_wallSetAt).count());
}

Clock::Alarm ManualClock::schedule(Instant deadline, std::function<void()> ring)
{
    auto alarm = std::make_shared<std::function<void()>>(std::move(ring));
    // The map holds the alarm weakly, so one that its owner has dropped is skipped instead of
    // rung.
    m_alarms.emplace(deadline, alarm);
    return alarm;
}

void ManualClock::advance(Duration duration)
{
    const Instant end = m_now + duration;
    while (ringNextAlarm(end)) {}
    m_now = end;
}

bool ManualClock::advanceToNextAlarm()
{
    return ringNextAlarm(Instant::max());
}

void ManualClock::setWallTime(const QDateTime& time)
{
    m_wallTime = time;
    m_wallSetAt = m_now;
}

int ManualClock::pendingAlarms() const
{
    return static_cast<int>(std::ranges::count_if(m_alarms, [](const auto& alarm) { return !alarm.second.expired(); }));
}

bool ManualClock::ringNextAlarm(Instant latest)
{
    settle();
    while (!m_alarms.empty() && m_alarms.begin()->first <= latest) {
        const auto next = m_alarms.extract(m_alarms.begin());
        if (const auto ring = next.mapped().lock()) {
            // Time never runs back: at 10, an alarm due at 7 rings at 10.
            m_now = std::max(m_now, next.key());
            (*ring)();
            settle();
            return true;
        }
    }
    return false;
}

} // namespace Pellmora::Testing
