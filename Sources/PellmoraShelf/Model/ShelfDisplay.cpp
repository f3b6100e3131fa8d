/*
 * Answers a view's questions by collecting the inputs and leaving the wording or choice to
 * ShelfDisplayValues, or to ShelfWeatherAlertText for the alert's title. The inputs are the latest
 * readings, the leases of the activities, and the preferences, time and current event that the
 * hooks supply. No result is kept, so each call reflects the state at that moment. The parts are
 * held by reference and must outlive this object.
 */
#include <PellmoraShelf/Model/ShelfDisplay.h>

#include <PellmoraShelf/Model/ShelfActivities.h>
#include <PellmoraShelf/Model/ShelfReadings.h>
#include <PellmoraShelf/Services/ShelfSystemMonitor.h>

namespace Pellmora {

ShelfDisplay::ShelfDisplay(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

bool ShelfDisplay::isBatteryLow() const
{
    // The card's title is given the same threshold, so both judge the battery by one limit.
    return ShelfDisplayValues::isBatteryLow(m_parts.readings.system(), m_hooks.preferences().battery.lowAlertThreshold);
}

QString ShelfDisplay::batteryCardTitle() const
{
    return ShelfDisplayValues::batteryCardTitle(m_parts.readings.system(), m_parts.readings.batteryAlert(),
                                                m_hooks.preferences().battery.lowAlertThreshold);
}

std::optional<QString> ShelfDisplay::batteryCardSubtitle() const
{
    // The time remaining is asked of the monitor itself, not taken from the readings, so the two
    // inputs need not date from the same moment.
    return ShelfDisplayValues::batteryCardSubtitle(m_parts.readings.system(),
                                                   m_parts.system.batteryTimeRemainingMinutes());
}

std::optional<ShelfBluetoothDevice> ShelfDisplay::connectedHeadphones() const
{
    return ShelfDisplayValues::connectedHeadphones(m_parts.readings.system());
}

QString ShelfDisplay::headphoneAlertTitle() const
{
    return ShelfDisplayValues::headphoneAlertTitle(m_parts.readings.system());
}

QString ShelfDisplay::headphoneAlertSubtitle() const
{
    // Drawn from the alert, whereas the title is drawn from the system reading; a new alert alone
    // changes only this line.
    return ShelfDisplayValues::headphoneAlertSubtitle(m_parts.readings.headphoneAlert());
}

std::optional<int> ShelfDisplay::compactHeadphoneLevel() const
{
    return ShelfDisplayValues::compactHeadphoneLevel(m_parts.readings.system());
}

AppearanceColor ShelfDisplay::eventColor(const ShelfCalendarEvent& event) const
{
    // A reference into the owner's preferences, not a copy, so it is used within this call and not
    // kept.
    const ShelfCalendarPreferences& calendar = m_hooks.preferences().calendar;
    return ShelfDisplayValues::eventColor(event, calendar.useCalendarColor, calendar.customColor);
}

std::optional<ShelfCalendarEvent> ShelfDisplay::compactCalendarEvent() const
{
    // Two clocks meet here: the events are given the model's wall time, while hasLease() judges by
    // the monotonic time of the last tick or lease.
    return ShelfDisplayValues::compactCalendarEvent(m_parts.readings.calendar().events, m_hooks.now(),
                                                    m_parts.activities.hasLease(ShelfActivityKind::calendar),
                                                    m_hooks.currentEvent());
}

QString ShelfDisplay::weatherStatusMessage() const
{
    const ShelfWeatherSnapshot& weather = m_parts.readings.weather();
    return ShelfDisplayValues::weatherStatusMessage(weather.status, weather.failure);
}

QString ShelfDisplay::formattedTemperature(double celsius) const
{
    // The caller passes Celsius whatever the user has chosen. The unit is looked up at each call,
    // so a new choice shows the next time a view asks.
    return ShelfDisplayValues::formattedTemperature(celsius, m_hooks.preferences().weather.temperatureUnit);
}

std::optional<QString> ShelfDisplay::weatherChanceText() const
{
    return ShelfDisplayValues::weatherChanceText(m_parts.readings.weather().hourly, m_hooks.now());
}

std::optional<QString> ShelfDisplay::weatherPlaceName() const
{
    return ShelfDisplayValues::weatherPlaceName(m_parts.readings.weather(),
                                                m_hooks.preferences().weather.locationSource);
}

std::optional<QString> ShelfDisplay::weatherAlertTitle() const
{
    // Without an alert there is no title: transform() leaves an empty optional empty.
    return m_parts.readings.weatherAlert().transform(ShelfWeatherAlertText::title);
}

ShelfAgentPixelPattern::Status ShelfDisplay::agentPixelStatus() const
{
    // Sessions and the listening flag come from one snapshot, so they belong together.
    const ShelfAgentSnapshot& agents = m_parts.readings.agents();
    return ShelfDisplayValues::agentPixelStatus(agents.sessions, agents.listening);
}

std::vector<AppearanceColor> ShelfDisplay::agentPixelColors(const AppearanceColor& ink) const
{
    const ShelfAgentSnapshot& agents = m_parts.readings.agents();
    return ShelfDisplayValues::agentPixelColors(agents.sessions, agents.listening,
                                                m_parts.activities.hasLease(ShelfActivityKind::agents), ink);
}

std::optional<AppearanceColor> ShelfDisplay::agentDominantColor() const
{
    const ShelfAgentSnapshot& agents = m_parts.readings.agents();
    return ShelfDisplayValues::agentDominantColor(agents.sessions, agents.listening);
}

QString ShelfDisplay::agentCountText() const
{
    // Asks about the same lease as agentPixelColors(), so the text and the colours agree on
    // whether the agents hold one.
    return ShelfDisplayValues::agentCountText(m_parts.readings.agents().sessions,
                                              m_parts.activities.hasLease(ShelfActivityKind::agents));
}

QString ShelfDisplay::mediaTitle() const
{
    return ShelfDisplayValues::mediaTitle(m_parts.readings.music().track());
}

QString ShelfDisplay::mediaStatusMessage() const
{
    // Depends on the status alone, so a new track with the same status leaves the message as it
    // was.
    return ShelfDisplayValues::mediaStatusMessage(m_parts.readings.music().status);
}

} // namespace Pellmora
