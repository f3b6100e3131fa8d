#include <PellmoraPlatform/Shelf/Time/ShelfMinuteClock.h>

#include <PellmoraDesktop/Session/WallClockWatcher.h>

namespace Pellmora {
namespace {

/// The local date and time to the minute, as the clock's face shows it: a new time zone can change it without the
/// clock moving.
std::pair<QDate, QTime> minuteOf(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    return {local.date(), QTime(local.time().hour(), local.time().minute())};
}

} // namespace

ShelfMinuteClock::ShelfMinuteClock(const Clock& clock, WallClockWatcher* watcher)
    : m_clock(clock)
    , m_now(clock.wallTime())
    , m_minute(minuteOf(m_now))
{
    if (watcher)
        connect(watcher, &WallClockWatcher::changed, this, [this] { read(); });
}

bool ShelfMinuteClock::read()
{
    m_now = m_clock.wallTime();
    const auto minute = minuteOf(m_now);
    if (std::exchange(m_minute, minute) == minute)
        return false;
    Q_EMIT minuteChanged();
    return true;
}

} // namespace Pellmora

#include "moc_ShelfMinuteClock.cpp"
