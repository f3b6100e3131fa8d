#include <PellmoraPlatform/Widgets/WidgetInputs.h>

#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <PellmoraPlatform/Shelf/Calendar/ICalShelfCalendarBackend.h>
#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarService.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaService.h>

namespace Pellmora {

WidgetInputs::WidgetInputs(Clock& clock, const Permissions& permissions)
    : m_clock(clock)
    , m_permissions(permissions)
{
}

WidgetInputs::~WidgetInputs() = default;

std::optional<TriggerFacts::Battery> WidgetInputs::battery()
{
    return m_power ? m_power->battery() : std::nullopt;
}

ShelfCalendarSnapshot WidgetInputs::calendar()
{
    return calendars().snapshot();
}

ShelfCalendarAuthorization WidgetInputs::calendarAuthorization()
{
    return calendars().currentAuthorization();
}

ShelfMediaSnapshot WidgetInputs::media()
{
    return m_player ? m_player->snapshot() : ShelfMediaSnapshot();
}

void WidgetInputs::watchBattery(bool on)
{
    if (!on) {
        m_power.reset();
    } else if (!m_power) {
        m_power = std::make_unique<PowerSourceMonitor>(m_clock);
        m_power->start();
    }
}

void WidgetInputs::watchCalendar(bool on, const QStringList& calendarIdentifiers)
{
    if (on)
        calendars().start(calendarIdentifiers);
    else if (m_calendars)
        m_calendars->stop();
}

void WidgetInputs::watchMedia(bool on, ShelfMediaProvider provider)
{
    if (!on)
        return m_player.reset();
    if (!m_player)
        m_player = std::make_unique<ShelfMediaService>(ShelfMediaAdapterPaths::bundled(Bundle::main()), provider,
                                                       m_clock, m_permissions);
    m_player->configure(provider);
    m_player->start();
}

void WidgetInputs::requestCalendarAccess()
{
    calendars().requestAccess();
}

ShelfCalendarService& WidgetInputs::calendars()
{
    if (!m_calendars) {
        m_calendars =
            std::make_unique<ShelfCalendarService>(std::make_unique<ICalShelfCalendarBackend>(m_clock), m_clock);
        m_calendars->onSnapshot = [this](const ShelfCalendarSnapshot&) {
            if (onCalendarChange)
                onCalendarChange();
        };
    }
    return *m_calendars;
}

} // namespace Pellmora
