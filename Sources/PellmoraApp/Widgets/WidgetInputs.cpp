/*
 * Feeds widgets with battery, calendar and media readings. Calendar and media are passed on from
 * the shared services, where a held watch stands for the interest in them, while the battery has a
 * monitor of its own that exists only while it is watched.
 */
#include <PellmoraApp/Widgets/WidgetInputs.h>

#include <PellmoraPlatform/Power/PowerSourceMonitor.h>

namespace Pellmora {

WidgetInputs::WidgetInputs(Clock& clock, ShelfServices& services)
    : m_clock(clock)
    , m_services(services)
{
    connect(&services, &ShelfServices::calendarChanged, this, &WidgetInputs::calendarChanged);
}

WidgetInputs::~WidgetInputs() = default;

std::optional<TriggerFacts::Battery> WidgetInputs::battery()
{
    // Without a watch there is no monitor, and so no reading.
    return m_power ? m_power->battery() : std::nullopt;
}

ShelfCalendarSnapshot WidgetInputs::calendar()
{
    return m_services.calendar();
}

ShelfCalendarAuthorization WidgetInputs::calendarAuthorization()
{
    return m_services.calendarAuthorization();
}

ShelfMediaSnapshot WidgetInputs::media()
{
    return m_services.music();
}

void WidgetInputs::watchBattery(bool on)
{
    if (!on) {
        // Turning it on again keeps the monitor that already runs; turning it off destroys it.
        m_power.reset();
    } else if (!m_power) {
        m_power = std::make_unique<PowerSourceMonitor>(m_clock);
        m_power->start();
    }
}

void WidgetInputs::watchCalendar(bool on, const QStringList& calendarIdentifiers)
{
    // The new watch is obtained before the old one is overwritten, so a changed selection leaves
    // no moment without a watch.
    m_calendarWatch = on ? m_services.watchCalendar(calendarIdentifiers) : ShelfServices::Watch();
}

void WidgetInputs::watchMedia(bool on, ShelfMediaProvider provider)
{
    m_musicWatch = on ? m_services.watchMusic(provider) : ShelfServices::Watch();
}

void WidgetInputs::requestCalendarAccess()
{
    m_services.requestCalendarAccess();
}

} // namespace Pellmora
