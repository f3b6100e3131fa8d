/*
 * Hands out music and calendar data from two services that are created on first need and shared by
 * all callers. A caller holds a Watch for as long as it wants updates; the counts of live watches
 * decide when a service stops. Each Watch calls back into this object when it ends, so it must not
 * outlive it.
 */
#include <PellmoraShelf/ShelfServices.h>

#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarService.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaService.h>

namespace Pellmora {

ShelfServices::Watch::Watch(Hook<void()> end)
    : m_end(std::move(end))
{
}

ShelfServices::Watch::Watch(Watch&& other) noexcept
    : m_end(std::exchange(other.m_end, std::nullopt))
{
}

// The new watch is counted before the old one ends. Replacing the sole music watch takes the count
// from 1 to 2 and back to 1, so the player survives.
ShelfServices::Watch& ShelfServices::Watch::operator=(Watch&& other) noexcept
{
    if (this != &other) {
        end();
        m_end = std::exchange(other.m_end, std::nullopt);
    }
    return *this;
}

ShelfServices::Watch::~Watch()
{
    end();
}

// Emptied before the call, so an ending runs once at most.
void ShelfServices::Watch::end()
{
    if (const auto ending = std::exchange(m_end, std::nullopt))
        (*ending)();
}

ShelfServices::ShelfServices(Parts parts)
    : m_parts(std::move(parts))
{
}

ShelfServices::~ShelfServices() = default;

ShelfMediaSnapshot ShelfServices::music() const
{
    return m_player ? m_player->snapshot() : ShelfMediaSnapshot();
}

// An existing player is switched to the given provider, so the latest caller decides for all
// watchers.
ShelfServices::Watch ShelfServices::watchMusic(ShelfMediaProvider provider)
{
    ShelfMediaService& service = player(provider);
    ++m_musicWatches;
    service.configure(provider);
    service.start();
    return Watch([this] { endMusicWatch(); });
}

ShelfCalendarSnapshot ShelfServices::calendar()
{
    return calendars().snapshot();
}

ShelfCalendarAuthorization ShelfServices::calendarAuthorization()
{
    return calendars().currentAuthorization();
}

ShelfServices::Watch ShelfServices::watchCalendar(const QStringList& calendarIdentifiers)
{
    ShelfCalendarService& service = calendars();
    ++m_calendarWatches;
    service.start(calendarIdentifiers);
    return Watch([this] { endCalendarWatch(); });
}

void ShelfServices::requestCalendarAccess()
{
    calendars().requestAccess();
}

// Without a watcher this does nothing, and doesn't create the service.
void ShelfServices::refreshCalendar()
{
    if (m_calendarWatches > 0)
        calendars().refresh();
}

ShelfMediaService& ShelfServices::player(ShelfMediaProvider provider)
{
    if (!m_player) {
        m_player = std::make_unique<ShelfMediaService>(
            ShelfMediaService::Parts{m_parts.adapter, m_parts.clock, m_parts.permissions}, provider,
            [this](const ShelfMediaSnapshot&) { Q_EMIT musicChanged(); });
    }
    return *m_player;
}

ShelfCalendarService& ShelfServices::calendars()
{
    if (!m_calendars) {
        m_calendars = std::make_unique<ShelfCalendarService>(
            m_parts.openCalendars(), m_parts.clock, [this](const ShelfCalendarSnapshot&) { Q_EMIT calendarChanged(); });
    }
    return *m_calendars;
}

void ShelfServices::endMusicWatch()
{
    // Nothing of the follower stays once no one reads music, and a later reader starts from a stopped snapshot.
    if (--m_musicWatches > 0)
        return;
    // Must be compared before the reset, after which music() always gives the empty snapshot.
    const bool wasStopped = music() == ShelfMediaSnapshot();
    m_player.reset();
    if (!wasStopped)
        Q_EMIT musicChanged();
}

// The service is stopped but kept, since the snapshot and authorization can be read without a
// watch.
void ShelfServices::endCalendarWatch()
{
    if (--m_calendarWatches == 0)
        m_calendars->stop();
}

} // namespace Pellmora
