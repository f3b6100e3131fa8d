/*
 * Keeps the latest report of each service and turns some of them into alerts, which the hooks put
 * on show. Reports arrive through the constructor's connections, and the calendar is also
 * evaluated from outside as time passes. New values are stored before their change signal goes
 * out, so a receiver reading the getters finds the current state. Marks of earlier warnings are
 * kept between reports to prevent repeats, until the condition ends or forgetAnnouncements clears
 * them.
 */
#include <PellmoraShelf/Model/ShelfReadings.h>

#include <PellmoraCore/Shelf/Activities/ShelfDisplayValues.h>
#include <PellmoraFoundation/Variant.h>
#include <PellmoraShelf/Services/ShelfAgentService.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <PellmoraShelf/Services/ShelfSystemMonitor.h>
#include <PellmoraShelf/Services/ShelfWeatherService.h>
#include <PellmoraShelf/ShelfServices.h>

#include <algorithm>

namespace Pellmora {
namespace {

using namespace ShelfSystemEvents;

// No track gives no key, while a track without any of these fields gives an empty one, so the two
// stay distinct.
std::optional<QString> trackKey(const ShelfMediaTrack* track)
{
    if (!track)
        return std::nullopt;
    return track->uniqueIdentifier.value_or(QString()) + track->title.value_or(QString())
           + track->artist.value_or(QString());
}

} // namespace

// Parts holds references, so the services must outlive this object. The shared services' signals
// are answered by reading the current snapshot back from them.
ShelfReadings::ShelfReadings(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
    connect(&m_parts.system, &ShelfSystemMonitor::snapshotReported, this, &ShelfReadings::receiveSystemSnapshot);
    connect(&m_parts.system, &ShelfSystemMonitor::eventReported, this, &ShelfReadings::receiveSystem);
    connect(&m_parts.shared, &ShelfServices::musicChanged, this, [this] { receiveMusic(m_parts.shared.music()); });
    connect(&m_parts.shared, &ShelfServices::calendarChanged, this,
            [this] { receiveCalendar(m_parts.shared.calendar()); });
    connect(&m_parts.weather, &ShelfWeatherService::changed, this, &ShelfReadings::receiveWeather);
    connect(&m_parts.agents, &ShelfAgentService::changed, this, &ShelfReadings::receiveAgents);
    connect(&m_parts.history, &ShelfHistoryService::changed, this, [this](const auto& records) {
        m_records = records;
        Q_EMIT recordsChanged();
    });
    connect(&m_parts.history, &ShelfHistoryService::failed, this,
            [this](const QString& description) { m_hooks.reportError(description); });
    connect(&m_parts.history, &ShelfHistoryService::sharingPickerVisibilityChanged, this,
            [this](bool visible) { m_hooks.setExternalInteraction(visible); });
}

// The limit itself counts as past: with a start at 10.0 s, a report at 10.4 s is still a first
// reading and one at 11.0 s is a change.
bool ShelfReadings::pastWarmUp() const
{
    return m_parts.clock.now() - m_hooks.activatedAt() >= warmUp;
}

void ShelfReadings::receiveSystemSnapshot(const ShelfSystemSnapshot& snapshot)
{
    if (!m_hooks.isRunning())
        return;
    if (snapshot != m_system) {
        m_system = snapshot;
        Q_EMIT systemChanged();
    }
    // Runs after the snapshot is stored, so the waiting level is judged by the power state just
    // read. The exchange empties the slot, so a level is judged once. If the power state is still
    // unknown, the level is treated as on battery.
    if (const auto percent = std::exchange(m_batteryAwaitingPower, std::nullopt))
        warnOfLowBattery(*percent, m_system.connectedToPower);
}

void ShelfReadings::receiveSystem(const ShelfSystemEvent& event)
{
    if (!m_hooks.isRunning())
        return;
    const ShelfPreferences& preferences = m_hooks.preferences();
    const ShelfIndicatorPreferences& indicators = preferences.indicators;
    std::visit(Overloaded{
                   [&](const VolumeChanged&) {
                       if (pastWarmUp() && indicators.volumeHUDEnabled)
                           m_hooks.show(ShelfActivityKind::volume, indicators.volumeHUDDuration);
                   },
                   [&](const MuteChanged&) {
                       if (pastWarmUp() && indicators.volumeHUDEnabled)
                           m_hooks.show(ShelfActivityKind::volume, indicators.volumeHUDDuration);
                   },
                   [&](const VolumeKeyHandled&) {
                       // No warm-up check here: a handled key press is an action, not a first
                       // reading.
                       if (indicators.volumeHUDEnabled)
                           m_hooks.show(ShelfActivityKind::volume, indicators.volumeHUDDuration);
                   },
                   [&](const BrightnessChanged&) {
                       if (pastWarmUp() && indicators.brightnessHUDEnabled)
                           m_hooks.show(ShelfActivityKind::brightness, indicators.brightnessHUDDuration);
                   },
                   [&](const PowerConnectionChanged& change) {
                       // Comes before the early return below, so a waiting level is settled even
                       // during warm-up or with charging alerts switched off.
                       if (const auto percent = std::exchange(m_batteryAwaitingPower, std::nullopt))
                           warnOfLowBattery(*percent, change.connected);
                       if (!pastWarmUp() || !preferences.battery.chargingAlertEnabled)
                           return;
                       // A connection reported as unknown is shown as unplugged.
                       setBatteryAlert(change.connected.value_or(false) ? ShelfBatteryAlert::charging
                                                                        : ShelfBatteryAlert::unplugged);
                       m_hooks.show(ShelfActivityKind::battery, preferences.battery.alertDuration);
                   },
                   [&](const BatteryChanged& change) {
                       // Each battery report replaces the waiting level, and one without a
                       // percentage simply drops it.
                       m_batteryAwaitingPower.reset();
                       if (!change.percent)
                           return;
                       // Until the power connection has been read, a low level may be a plugged-in machine's.
                       if (!m_system.connectedToPower && *change.percent <= preferences.battery.lowAlertThreshold) {
                           // With a threshold of 20 and the power state unread, 15 waits here. A
                           // level of 80 goes straight on, since it can only clear the warned
                           // mark.
                           m_batteryAwaitingPower = change.percent;
                           return;
                       }
                       warnOfLowBattery(*change.percent, m_system.connectedToPower);
                   },
                   [&](const BluetoothDevicesChanged& change) { checkHeadphones(change.devices); },
                   [&](const auto&) { Q_EMIT monitorChanged(); },
               },
               event);
}

// Warns once per spell at or below the threshold. With a threshold of 20, a level of 20 on battery
// warns, 18 stays silent, 21 clears the mark and a later 20 warns again.
void ShelfReadings::warnOfLowBattery(double percent, std::optional<bool> connectedToPower)
{
    const ShelfBatteryPreferences& battery = m_hooks.preferences().battery;
    const QString key = QStringLiteral("mac");
    if (percent > battery.lowAlertThreshold) {
        m_warnedBatteries.remove(key);
        return;
    }
    // Returns without setting the mark, so a low level seen while plugged in doesn't use up the
    // warning: a later low level reported on battery still warns.
    if (!battery.lowAlertEnabled || connectedToPower.value_or(false) || m_warnedBatteries.contains(key))
        return;
    m_warnedBatteries.insert(key);
    setBatteryAlert(ShelfBatteryAlert::low);
    m_hooks.show(ShelfActivityKind::battery, battery.alertDuration);
}

// New connections are found by comparing the reported devices with those in the last stored
// snapshot. The low-battery check comes second, so when both apply its alert replaces the
// connected one.
void ShelfReadings::checkHeadphones(const std::optional<std::vector<ShelfBluetoothDevice>>& devices)
{
    const ShelfIndicatorPreferences& indicators = m_hooks.preferences().indicators;
    if (pastWarmUp() && indicators.airPodsActivityEnabled
        && ShelfDisplayValues::hasNewlyConnected(m_system.bluetoothDevices, devices)) {
        setHeadphoneAlert(ShelfHeadphoneAlert::connected());
        m_hooks.show(ShelfActivityKind::airPods, indicators.airPodsAlertDuration);
    }
    if (!indicators.airPodsLowBatteryAlertEnabled || !devices)
        return;
    using enum ShelfHeadphoneAlert::Component;
    for (const ShelfBluetoothDevice& device : *devices) {
        if (!device.connected)
            continue;
        // Each component is judged by itself, and those without a reported level are skipped.
        const std::array levels{std::pair{left, device.leftPercent}, std::pair{right, device.rightPercent},
                                std::pair{charge, device.casePercent}, std::pair{main, device.overallPercent}};
        for (const auto& [component, percent] : levels) {
            if (!percent)
                continue;
            // The component is part of the key, so a low left side doesn't silence the right. The
            // hyphen also keeps these keys apart from the computer's own key in the same set.
            const QString key = device.id.toString(QUuid::WithoutBraces).toUpper() + u'-' + rawValue(component);
            // A level equal to the threshold is low. Rising above it clears the mark, so the next
            // drop warns again.
            if (*percent > indicators.airPodsLowBatteryThreshold) {
                m_warnedBatteries.remove(key);
            } else if (!m_warnedBatteries.contains(key)) {
                m_warnedBatteries.insert(key);
                setHeadphoneAlert(ShelfHeadphoneAlert::lowBattery(component, *percent));
                m_hooks.show(ShelfActivityKind::airPods, indicators.airPodsAlertDuration);
            }
        }
    }
}

// Callers set the alert before asking for the activity, so the card finds the right one. Setting
// the same alert again sends no signal, though the activity is still shown.
void ShelfReadings::setBatteryAlert(ShelfBatteryAlert alert)
{
    if (std::exchange(m_batteryAlert, alert) != alert)
        Q_EMIT alertsChanged();
}

void ShelfReadings::setHeadphoneAlert(ShelfHeadphoneAlert alert)
{
    if (!(std::exchange(m_headphoneAlert, alert) == alert))
        Q_EMIT alertsChanged();
}

// Compares the report with the stored snapshot and key first, then stores both, then signals and
// selects the activity. Reversing this would lose the track change.
void ShelfReadings::receiveMusic(const ShelfMediaSnapshot& snapshot)
{
    const ShelfMediaTrack* track = snapshot.track();
    const bool newArtwork = takeArtwork(track ? track->artworkData : std::nullopt);
    const std::optional<QString> key = trackKey(track);
    // Both keys must exist: going from one track to another is a change, but a first track, or one
    // that follows a report without a track, is not.
    const bool trackChanged = key && m_previousTrackKey && *key != *m_previousTrackKey;
    const bool changed = newArtwork || snapshot != m_music;
    m_music = snapshot;
    m_previousTrackKey = key;
    if (changed)
        Q_EMIT musicChanged();
    const ShelfMusicPreferences& music = m_hooks.preferences().music;
    // Without a banner the activities are still selected anew, since playing or pausing changes
    // what music offers.
    if (trackChanged && music.enabled && music.showBannerOnChange)
        m_hooks.show(ShelfActivityKind::music, trackBannerSeconds);
    else
        m_hooks.reselect();
}

bool ShelfReadings::takeArtwork(const std::optional<QByteArray>& bytes)
{
    // Decoding is the costly part of a report, so it happens only for new bytes.
    if (bytes == m_artworkData)
        return false;
    // The bytes are remembered even if they can't be decoded, so the same bad data isn't tried
    // again. No bytes leave a null image.
    m_artworkData = bytes;
    m_artwork = bytes ? QImage::fromData(*bytes) : QImage();
    return true;
}

void ShelfReadings::receiveCalendar(const ShelfCalendarSnapshot& snapshot)
{
    if (snapshot != m_calendar) {
        m_calendar = snapshot;
        Q_EMIT calendarChanged();
    }
    // Done even for an unchanged snapshot. The evaluation comes after storing because it reads the
    // stored events.
    m_hooks.reselect();
    evaluateCalendar();
}

void ShelfReadings::evaluateCalendar()
{
    const ShelfCalendarPreferences& calendar = m_hooks.preferences().calendar;
    if (!m_hooks.isRunning() || !calendar.enabled)
        return;
    QSet<QString> present;
    for (const ShelfCalendarEvent& event : m_calendar.events)
        present.insert(event.id);
    // Marks of events no longer in the calendar are dropped, which keeps the set small and lets an
    // event that returns be announced again.
    m_warnedEvents.intersect(present);
    const QDateTime now = m_hooks.now();
    // The window is in milliseconds: 5 minutes give 300,000, so at 9:55 an event at 10:00 is just
    // inside it and one at 10:01 is not.
    const auto window = static_cast<qint64>(calendar.warningMinutes * 60'000);
    for (const ShelfCalendarEvent& event : m_calendar.events) {
        if (event.allDay || event.start <= now || now.msecsTo(event.start) > window
            || m_warnedEvents.contains(event.id))
            continue;
        // Marked before showing, so if the hook led back here the event would not be announced
        // twice.
        m_warnedEvents.insert(event.id);
        m_hooks.show(ShelfActivityKind::calendar, calendar.alertDuration);
    }
}

// The snapshot is stored in every case; the checks that follow only decide whether it raises an
// alert.
void ShelfReadings::receiveWeather(const ShelfWeatherSnapshot& snapshot)
{
    if (snapshot != m_weather) {
        m_weather = snapshot;
        Q_EMIT weatherChanged();
    }
    if (snapshot.status != ShelfWeatherStatus::available)
        return;
    // A weather card already on show is left alone, and its alert isn't replaced beneath it.
    if (!m_hooks.isRunning() || m_hooks.currentActivity() == ShelfActivityKind::weather)
        return;
    const Instant now = m_parts.clock.now();
    if (m_lastWeatherAlertAt && now - *m_lastWeatherAlertAt < fromSeconds(weatherAlertSpacing))
        return;
    const auto hazard = snapshot.current ? snapshot.current->hazard : std::nullopt;
    const auto alert = m_parts.weather.alert(hazard, snapshot.hourly, snapshot.enabledHazards);
    if (!alert)
        return;
    // The hour starts only when an alert was found, so calm reports don't delay the next real one.
    m_lastWeatherAlertAt = now;
    if (std::exchange(m_weatherAlert, alert) != alert)
        Q_EMIT alertsChanged();
    m_hooks.show(ShelfActivityKind::weather, m_hooks.preferences().weather.alertDuration);
}

void ShelfReadings::receiveAgents(const ShelfAgentSnapshot& snapshot)
{
    const ShelfPreferences& preferences = m_hooks.preferences();
    // Requests are matched by nonce against the stored snapshot, so this must run before m_agents
    // is replaced below.
    const bool newApproval = std::ranges::any_of(snapshot.approvals, [&](const ShelfApprovalRequest& request) {
        return std::ranges::none_of(m_agents.approvals,
                                    [&](const auto& known) { return known.nonce == request.nonce; });
    });
    if (newApproval && preferences.display.hapticsEnabled && m_hooks.presentationAvailable())
        m_parts.haptics.perform(ShelfHaptics::Pattern::levelChange);

    // Built afresh from each report, so a session that has gone is dropped and counts as new if it
    // returns.
    std::map<QString, ShelfAgentState> states;
    bool attention = false;
    for (const ShelfAgentSession& session : snapshot.sessions) {
        states[session.id] = session.state;
        const auto previous = m_previousAgents.find(session.id);
        // Only a session seen before can draw attention, and only by moving into waiting or done.
        // One first seen as waiting, or staying in it, raises nothing.
        attention |= previous != m_previousAgents.end() && previous->second != session.state
                     && (session.state == ShelfAgentState::waiting || session.state == ShelfAgentState::done);
    }
    m_previousAgents = std::move(states);
    const bool changed = snapshot != m_agents;
    m_agents = snapshot;
    if (changed)
        Q_EMIT agentsChanged();
    if (attention && preferences.agents.completionNotificationsEnabled)
        m_hooks.show(ShelfActivityKind::agents, agentBannerSeconds);
    else
        m_hooks.reselect();
}

// The stored snapshots stay; only marks, the waiting level, artwork and weather alert go. With the
// previous agent states cleared, the next report serves as a new baseline and raises no agent
// banner.
void ShelfReadings::forgetAnnouncements()
{
    m_previousAgents.clear();
    m_warnedBatteries.clear();
    m_warnedEvents.clear();
    m_lastWeatherAlertAt.reset();
    m_batteryAwaitingPower.reset();
    // Signals only if there was artwork to drop. Forgetting the bytes also makes the same artwork
    // count as new, and be decoded again, in the next music report.
    if (takeArtwork(std::nullopt))
        Q_EMIT musicChanged();
    if (std::exchange(m_weatherAlert, std::nullopt))
        Q_EMIT alertsChanged();
}

} // namespace Pellmora

#include "moc_ShelfReadings.cpp"
