/*
 * Decides when the shelf runs and wires its parts together. `apply` brings together the
 * preferences, the caller's wish and the session state, then either starts or reconfigures the
 * services or has `stopServices` take them down. Parts read the model's state, and often reach one
 * another, through hooks that are evaluated at each call. While the shelf runs a clock task ticks,
 * and changes in what is shown go to the attached panel through `presentationChanged`.
 * `requestPermission` and `retry` are the ways back for a capability that was refused or has
 * failed.
 */
#include <PellmoraShelf/Model/ShelfModel.h>

#include <PellmoraCore/Shelf/Session/ShelfServicePlan.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraPlatform/Shelf/History/ShelfFolders.h>
#include <PellmoraShelf/Services/ShelfAgentService.h>
#include <PellmoraShelf/Services/ShelfDeviceUseReader.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <PellmoraShelf/Services/ShelfLyricsService.h>
#include <PellmoraShelf/Services/ShelfOpener.h>
#include <PellmoraShelf/Services/ShelfSystemMonitor.h>
#include <PellmoraShelf/Services/ShelfWeatherService.h>

namespace Pellmora {

// The hooks capture `this` and look things up when called, so they follow later changes of the
// preferences. Some reach parts further down this list, as `m_presentation` does with `m_focus`,
// so a part mustn't call its hooks from its constructor.
ShelfModel::ShelfModel(Services services, ShelfHost host)
    : m_services(services)
    , m_host(std::move(host))
    , m_now(services.clock.wallTime())
    , m_activities(services.clock, {
                                       .isRunning = [this] { return m_running; },
                                       .candidates = [this] { return persistentCandidates(); },
                                       .takeTime = [this] { tickClock(); },
                                       .presentationChanged = [this] { presentationChanged(); },
                                   })
    , m_presentation(
          {.clock = services.clock, .pointer = services.pointer, .haptics = services.haptics},
          {
              .isRunning = [this] { return m_running; },
              .preferences = [this]() -> const ShelfPreferences& { return m_preferences; },
              .currentActivity = [this] { return m_activities.current(); },
              .approvalsPending = [this] { return !m_readings.agents().approvals.empty(); },
              .focusFinishedShown = [this] { return m_focus.isFinishedShown(); },
              .presentationChanged = [this] { presentationChanged(); },
              .pointerIsOverPanel = [this] { return m_panel && m_panel->pointerIsOverPanel(); },
              .trayShowsOverview = [this] { return m_panel && m_panel->trayShowsOverview(); },
              .inputIsInUse = [this] { return m_panel && m_panel->inputIsInUse(); },
              .menuBarPageVisibilityChanged = [this](bool visible) { m_host.menuBarPageVisibilityChanged(visible); },
              .clearError = [this] { clearError(); },
          })
    , m_readings({.clock = services.clock,
                  .shared = services.shared,
                  .system = services.system,
                  .weather = services.weather,
                  .agents = services.agents,
                  .history = services.history,
                  .haptics = services.haptics},
                 {
                     .isRunning = [this] { return m_running; },
                     .preferences = [this]() -> const ShelfPreferences& { return m_preferences; },
                     .presentationAvailable = [this] { return m_presentationAvailable; },
                     .activatedAt = [this] { return m_activatedAt; },
                     .now = [this] { return m_now; },
                     .currentActivity = [this] { return m_activities.current(); },
                     .show = [this](ShelfActivityKind kind, double seconds) { m_activities.show(kind, seconds); },
                     .reselect = [this] { m_activities.reselect(); },
                     .reportError = [this](const QString& sentence) { reportError(sentence); },
                     .setExternalInteraction = [this](bool active) { m_presentation.setExternalInteraction(active); },
                 })
    , m_display({.readings = m_readings, .activities = m_activities, .system = services.system},
                {
                    .preferences = [this]() -> const ShelfPreferences& { return m_preferences; },
                    .now = [this] { return m_now; },
                    .currentEvent = [this] { return currentEvent(); },
                })
    , m_actions({.history = services.history,
                 .media = services.media,
                 .opener = services.opener,
                 .presentation = m_presentation},
                {
                    .isRunning = [this] { return m_running; },
                    .trayEnabled = [this] { return m_preferences.tray.enabled; },
                    .generation = [this] { return m_generation; },
                    .reportError = [this](const QString& sentence) { reportError(sentence); },
                })
    , m_notices(services.clock,
                {
                    .isRunning = [this] { return m_running; },
                    .presentationAvailable = [this] { return m_presentationAvailable; },
                    .show = [this](ShelfActivityKind kind, double seconds) { m_activities.show(kind, seconds); },
                })
    , m_focus({
          .isRunning = [this] { return m_running; },
          .now =
              [this] {
                  // The focus timer can be started between two ticks, so the time is read afresh
                  // here. This can also emit `minuteChanged`.
                  tickClock();
                  return m_now;
              },
          .focusMinutes = [this] { return m_preferences.extras.focusMinutes.value(); },
          .hapticsEnabled = [this] { return m_preferences.display.hapticsEnabled; },
          .playHaptic = [this](ShelfHaptics::Pattern pattern) { m_services.haptics.perform(pattern); },
          .onFocusChange = [this](bool running) { m_host.focusChanged(running); },
          .reselect = [this] { m_activities.reselect(); },
          .presentationChanged = [this] { presentationChanged(); },
          .show = [this](ShelfActivityKind kind, double seconds) { m_activities.show(kind, seconds); },
          .hasLease = [this](ShelfActivityKind kind) { return m_activities.hasLease(kind); },
      })
    , m_gestures(services.clock,
                 {
                     .suppressHoverTray = [this] { m_presentation.suppressHoverTray(); },
                     .isRunning = [this] { return m_running; },
                     .gesturesEnabled = [this] { return m_preferences.extras.gesturesEnabled; },
                     .presentationState = [this](ShelfScreenId screen) { return presentationState(screen); },
                     .applyVolumeGesture =
                         [this](double delta, std::optional<double> base) {
                             return m_services.system.applyVolumeGesture(delta, base);
                         },
                     .hasTrack = [this] { return m_readings.music().track() != nullptr; },
                     .hapticsEnabled = [this] { return m_preferences.display.hapticsEnabled; },
                     .playHaptic = [this](ShelfHaptics::Pattern pattern) { m_services.haptics.perform(pattern); },
                     .switchTrack =
                         [this](bool next) {
                             if (next)
                                 m_actions.nextTrack();
                             else
                                 m_actions.previousTrack();
                         },
                 })
    , m_lyrics(services.clock, {
                                   .isRunning = [this] { return m_running; },
                                   .lyricsEnabled = [this] { return m_preferences.extras.lyricsEnabled; },
                                   .track =
                                       [this] {
                                           // The readings hand out a pointer to their own track;
                                           // the lyrics get a copy, which stays valid when the
                                           // readings move on.
                                           const ShelfMediaTrack* track = m_readings.music().track();
                                           return track ? std::optional(*track) : std::nullopt;
                                       },
                                   .lookup =
                                       [this](ShelfLyricsTrack track, ShelfLyricsPlayer player, QDateTime now) {
                                           return m_services.lyrics.lookup(std::move(track), player, std::move(now));
                                       },
                                   .presentationChanged = [this] { presentationChanged(); },
                               })
    , m_deviceUse({
          .isRunning = [this] { return m_running; },
          .indicatorEnabled = [this] { return m_preferences.extras.deviceUseIndicatorEnabled; },
          .presentationAvailable = [this] { return m_presentationAvailable; },
          .read = [&reader = services.deviceUse] { return reader.read(); },
          .reselect = [this] { m_activities.reselect(); },
          .presentationChanged = [this] { presentationChanged(); },
      })
    , m_itemUpdates({
          .interactionDepth = [this] { return m_presentation.interactionDepth(); },
          .collapsePresentation = [this] { m_presentation.collapse(); },
          .pointerIsOverPanel = [this] { return m_panel && m_panel->pointerIsOverPanel(); },
          .setHoverTraySuppressed = [this](bool suppressed) { m_presentation.setHoverTraySuppressed(suppressed); },
          .openHiddenItem = [this](const QUuid& item, Qt::MouseButton button) { m_host.openHiddenItem(item, button); },
          .endActivity =
              [this](ShelfActivityKind kind) {
                  // `dismiss` takes no kind and acts on whatever is current, so without this check
                  // opening an item could take away another activity's card.
                  if (m_activities.current() == kind)
                      m_activities.dismiss();
              },
      })
    , m_approvals({
          .presentationAvailable = [this] { return m_presentationAvailable; },
          .pending =
              [this] {
                  QStringList nonces;
                  for (const ShelfApprovalRequest& request : m_readings.agents().approvals)
                      nonces.append(request.nonce);
                  return nonces;
              },
          .answer = [this](const QString& nonce,
                           ShelfApprovalDecision decision) { m_services.agents.answerApproval(nonce, decision); },
      })
    , m_folderWatching(
          {.clock = services.clock, .history = services.history},
          {
              .downloadsFolder = [] { return ShelfFolders::downloads(); },
              .screenshotFolder = [] { return ShelfFolders::screenshots(); },
              .postNotice = [this](const ShelfNotice& notice) { m_notices.post(notice); },
              .lastError = [this] { return m_lastError; },
              .setLastError =
                  [this](const std::optional<QString>& sentence) { sentence ? reportError(*sentence) : clearError(); },
          })
{
    // Runs in the body, when every part has been constructed.
    connectParts();
}

ShelfModel::~ShelfModel() = default;

void ShelfModel::attachPanel(Panel panel)
{
    // Replaces a panel that is already attached.
    m_panel.emplace(std::move(panel));
}

void ShelfModel::detachPanel()
{
    // From here on the panel's hooks answer false and `presentationChanged` does nothing.
    m_panel.reset();
}

void ShelfModel::apply(const ShelfPreferences& preferences, bool active)
{
    // Has to be worked out before the exchange below overwrites the old preferences. True only for
    // a change from on to off.
    const bool trayTurnedOff = m_preferences.tray.enabled && !preferences.tray.enabled;
    if (std::exchange(m_preferences, preferences) != preferences)
        Q_EMIT preferencesChanged();
    // Leaves the session state out on purpose of the next check: `stopServices` reads this flag to
    // tell a locked session from a shelf that was switched off.
    m_requestedActive = active && preferences.enabled;
    // The new preferences are stored even when the shelf can't run, so the next `apply` compares
    // against them.
    if (!active || !preferences.enabled || !m_sessionActive) {
        stopServices();
        return;
    }
    // Remembered before `m_running` changes, because `configureServices` has to tell a first start
    // from a change of settings.
    const bool wasRunning = m_running;
    if (!wasRunning) {
        // Must be set before the clock starts, as the clock's loop ends when it finds the shelf
        // not running.
        m_running = true;
        m_activatedAt = m_services.clock.now();
        // Each run gets its own generation, which `m_actions` can read to tell this run from an
        // earlier one.
        m_generation = QUuid::createUuid();
        startClock();
        Q_EMIT runningChanged();
    }
    configureServices(wasRunning, trayTurnedOff);
}

// Runs on every `apply` that leaves the shelf running, so each call in it has to bear repeating.
// What may happen only once per run depends on `wasRunning`.
void ShelfModel::configureServices(bool wasRunning, bool trayTurnedOff)
{
    const ShelfPreferences& preferences = m_preferences;
    ShelfSystemMonitor& system = m_services.system;
    syncVolumeKeys();
    system.setBrightnessKeyMonitoringEnabled(preferences.indicators.brightnessHUDEnabled);
    // One monitor serves both headphone features, so it stays on until both are off.
    system.setHeadphoneMonitoringEnabled(preferences.indicators.airPodsActivityEnabled
                                         || preferences.indicators.airPodsLowBatteryAlertEnabled);
    system.start();

    watchMusic();
    watchCalendar();

    // The settings go in before `start`, so that the service begins with the current provider.
    m_services.agents.configure({.provider = preferences.agents.statusProvider,
                                 .completionDuration = seconds(preferences.agents.completedTaskDismissDuration),
                                 .approvalsEnabled = preferences.extras.agentApprovalsEnabled});
    m_services.agents.start();

    const ShelfWeatherPreferences& weather = preferences.weather;
    m_services.weather.configure({.enabled = ShelfServicePlan::needsWeather(preferences),
                                  .locationSource = weather.locationSource,
                                  .manualPlace = ShelfServicePlan::manualPlace(weather),
                                  .temperatureUnit = weather.temperatureUnit,
                                  .alertDuration = weather.alertDuration,
                                  .rainEnabled = weather.rainEnabled,
                                  .snowEnabled = weather.snowEnabled,
                                  .iceEnabled = weather.iceEnabled});
    m_services.history.configure(ShelfServicePlan::history(preferences.history, m_running));

    // The history starts once per start of the shelf, after its first configuration.
    if (!wasRunning)
        startHistory();

    m_folderWatching.sync({.wanted = m_running && preferences.tray.enabled,
                           .downloads = preferences.extras.autoTrayDownloads,
                           .screenshots = preferences.extras.autoTrayScreenshots});

    // Merely having the tray off isn't enough: an `apply` that finds it already off leaves the
    // presentation alone.
    if (trayTurnedOff && m_presentation.isExpanded())
        m_presentation.collapseIfIdle();
    m_lyrics.sync();
    // Selection comes after the services have their new settings, and the panel is told last, when
    // the choice has been made.
    m_activities.reselect();
    presentationChanged();
}

// Takes down a running shelf and does nothing for one that is already stopped, so `apply` can call
// it each time the shelf shouldn't run.
void ShelfModel::stopServices()
{
    if (!m_running)
        return;
    // Cleared first, so that hooks called during the teardown already find the shelf stopped and a
    // clock loop that wakes up ends.
    m_running = false;
    // Changes at the stop as well as at the start, so work begun during the run no longer matches,
    // even before the next one.
    m_generation = QUuid::createUuid();
    m_clockTask = TaskHandle();
    m_loadTask = TaskHandle();
    // Starting again doesn't restore this: `setPresentationAvailable` has to be called once more
    // after the next start.
    if (std::exchange(m_presentationAvailable, false))
        Q_EMIT presentationAvailableChanged();

    m_services.system.stop();
    // Assigning an empty watch gives up the old one, so the shelf no longer holds the shared music
    // reading.
    m_musicWatch = ShelfServices::Watch();
    m_services.history.clearThumbnails();
    m_calendarWatch = ShelfServices::Watch();
    m_services.weather.stop();
    m_services.agents.stop();
    m_services.history.stop();
    m_folderWatching.stop();

    // The services have been stopped by now, and what they left on show is cleared from here on.
    m_activities.reset();
    m_presentation.stop();
    // Follows the services' stop, so a sentence reported while they were stopping is cleared too.
    clearError();
    m_readings.forgetAnnouncements();
    setCompanionSide(ShelfCompanionSide::hidden);
    m_deviceUse.reset();
    m_notices.clear();
    m_itemUpdates.clear();
    m_lyrics.stop();
    // A session that only locked the screen keeps its focus session running.
    if (!m_requestedActive)
        m_focus.stop();

    // Sent after the cleanup, so listeners that read the model find the activities, notices and
    // lyrics already gone.
    Q_EMIT runningChanged();
    presentationChanged();
}

void ShelfModel::setSessionActive(bool active)
{
    // Only records the state. The shelf starts or stops at the next `apply`, which reads it.
    m_sessionActive = active;
}

void ShelfModel::setPresentationAvailable(bool available)
{
    if (available == m_presentationAvailable)
        return;
    m_presentationAvailable = available;
    // Needs the new value to be in place, since `syncVolumeKeys` reads the member.
    syncVolumeKeys();
    Q_EMIT presentationAvailableChanged();
    handBackInvisibleApprovals();
}

// Interception needs all three conditions. With the shelf running and the volume display on but no
// presentation available, it is off, so the keys aren't taken while there is nothing to show them.
// Call this after a change to any of the three.
void ShelfModel::syncVolumeKeys()
{
    m_services.system.setVolumeKeyInterceptionEnabled(m_running && m_presentationAvailable
                                                      && m_preferences.indicators.volumeHUDEnabled);
}

void ShelfModel::watchMusic()
{
    // The new watch is made before the assignment gives up the old one, so the two overlap and the
    // shared reading isn't left without a watcher in between.
    m_musicWatch = ShelfServicePlan::needsMusic(m_preferences)
                       ? m_services.shared.watchMusic(m_preferences.music.provider)
                       : ShelfServices::Watch();
}

void ShelfModel::watchCalendar()
{
    // Built anew at every `apply`, so a change in the chosen calendars takes effect there.
    m_calendarWatch = ShelfServicePlan::needsCalendar(m_preferences)
                          ? m_services.shared.watchCalendar(m_preferences.calendar.enabledIdentifiers)
                          : ShelfServices::Watch();
}

void ShelfModel::startHistory()
{
    // The handle is kept so that `stopServices` can let go of a load that hasn't finished.
    m_loadTask = m_tasks.start(m_services.history.start());
}

// Opens the matching privacy page once access has been refused, and asks for it otherwise. Volume
// and brightness can do both in one call, and the last four capabilities have nothing to ask for.
void ShelfModel::requestPermission(ShelfCapability capability)
{
    using Pane = ShelfOpener::PrivacyPane;
    ShelfOpener& opener = m_services.opener;
    Permissions& permissions = m_services.permissions;
    // Generic because calendar and Bluetooth each have their own authorization type.
    const auto refused = [](auto authorization, auto denied, auto restricted) {
        return authorization == denied || authorization == restricted;
    };
    switch (capability) {
    case ShelfCapability::music:
        // A refusal is read from the last music status, not from the permissions, so it is known
        // only after the player was tried.
        if (std::holds_alternative<ShelfMediaStatus::AutomationDenied>(m_readings.music().status))
            opener.openPrivacy(Pane::automation);
        else
            permissions.request(Permission::automation);
        return;
    case ShelfCapability::calendar:
        if (refused(m_services.shared.calendarAuthorization(), ShelfCalendarAuthorization::denied,
                    ShelfCalendarAuthorization::restricted))
            opener.openPrivacy(Pane::calendars);
        else
            m_services.shared.requestCalendarAccess();
        return;
    case ShelfCapability::weather:
        if (m_services.weather.locationAuthorization() == ShelfWeatherLocationAuthorization::denied)
            opener.openPrivacy(Pane::locationServices);
        else
            m_services.weather.requestLocationPermission();
        return;
    case ShelfCapability::bluetooth:
        if (refused(m_services.system.bluetoothAuthorization(), ShelfBluetoothAuthorization::denied,
                    ShelfBluetoothAuthorization::restricted))
            opener.openPrivacy(Pane::bluetooth);
        else
            m_services.system.requestBluetoothAuthorization();
        return;
    case ShelfCapability::volume:
    case ShelfCapability::brightness:
        if (!permissions.isGranted(Permission::eventListening)) {
            permissions.request(Permission::eventListening);
            // The request may have been granted by the time it returns, so the page opens only if
            // a second look still finds it missing.
            if (!permissions.isGranted(Permission::eventListening))
                opener.openPrivacy(Pane::listenEvent);
        }
        // Runs whatever the answer was, and restarts the system monitor so that a new grant can
        // take effect.
        retry(capability);
        return;
    case ShelfCapability::agents:
    case ShelfCapability::battery:
    case ShelfCapability::clipboard:
    case ShelfCapability::fileAccess: return;
    }
}

// Restarts or refreshes the service behind one capability. Where a case stops something first, it
// does so even if the shelf isn't running; starting again depends on `m_running`.
void ShelfModel::retry(ShelfCapability capability)
{
    switch (capability) {
    case ShelfCapability::music:
        // Unlike a plain `watchMusic`, this drops the old watch before making a new one, so the
        // new one doesn't overlap with the watch that failed.
        m_musicWatch = ShelfServices::Watch();
        if (m_running)
            watchMusic();
        return;
    case ShelfCapability::calendar:
        // The calendar keeps its watch and is only read again, and not at all if the preferences
        // have no use for it.
        if (m_running && ShelfServicePlan::needsCalendar(m_preferences))
            m_services.shared.refreshCalendar();
        return;
    case ShelfCapability::agents:
        m_services.agents.stop();
        if (m_running)
            m_services.agents.start();
        return;
    case ShelfCapability::weather:
        if (m_running)
            m_services.weather.refreshNow();
        return;
    // The one case that doesn't look at `m_running`.
    case ShelfCapability::bluetooth: m_services.system.refreshBluetoothDevices(); return;
    case ShelfCapability::clipboard:
    case ShelfCapability::fileAccess:
        // Clipboard and file access both lead to the history, so they share a retry. Waiting
        // folders are tried at once instead of at their next 30th tick.
        if (m_running) {
            m_folderWatching.retry();
            m_services.history.stop();
            // Starts with the settings from the last `configureServices`, as nothing is configured
            // again here.
            startHistory();
        }
        return;
    case ShelfCapability::battery:
    case ShelfCapability::volume:
    case ShelfCapability::brightness:
        // One monitor serves all three, so retrying the battery also restarts the volume and
        // brightness handling.
        m_services.system.stop();
        if (m_running)
            m_services.system.start();
        return;
    }
}

void ShelfModel::showSettings()
{
    // The shelf folds away before the settings open, unless it is in use.
    m_presentation.collapseIfIdle();
    m_host.showSettings();
}

void ShelfModel::setSettingsPage(ShelfSettingsPage page)
{
    // The exchange stores the page and returns the old one, so the signal goes out only for a real
    // change.
    if (std::exchange(m_settingsPage, page) != page)
        Q_EMIT settingsPageChanged();
}

void ShelfModel::reportError(const QString& sentence)
{
    // The same sentence reported twice in a row emits one signal. Another sentence replaces it, so
    // only the latest failure is kept.
    if (std::exchange(m_lastError, sentence) != sentence)
        Q_EMIT lastErrorChanged();
}

void ShelfModel::clearError()
{
    // The exchange returns the old value, which is empty if there was no error, so clearing twice
    // stays silent.
    if (std::exchange(m_lastError, std::nullopt))
        Q_EMIT lastErrorChanged();
}

ShelfPresentationState ShelfModel::presentationState(ShelfScreenId screen) const
{
    return m_presentation.state(screen);
}

// Picks the first timed event that hasn't ended, and falls back to an all-day one. At 10:00, with
// an all-day event, one from 9:00 to 9:30 and one from 11:00 to 12:00, it gives the last. The
// order is that of the readings.
std::optional<ShelfCalendarEvent> ShelfModel::currentEvent() const
{
    const auto& events = m_readings.calendar().events;
    // Looks at the end alone, so an event still to come counts as well. One that ends exactly now
    // doesn't.
    const auto ongoing = [this](const ShelfCalendarEvent& event) { return event.end > m_now; };
    if (const auto timed =
            std::ranges::find_if(events, [&](const auto& event) { return !event.allDay && ongoing(event); });
        timed != events.end())
        return *timed;
    // No timed event is left at this point, so a match here is an all-day one.
    if (const auto any = std::ranges::find_if(events, ongoing); any != events.end())
        return *any;
    return std::nullopt;
}

void ShelfModel::setMenuBar(std::vector<ShelfMenuBarEntry> entries, std::optional<QString> note)
{
    // Entries compare their images by cache key, which keeps this cheap enough for repeated pushes
    // by the host. A change in the note alone is enough to go on.
    if (entries == m_menuBarEntries && note == m_menuBarNote)
        return;
    m_menuBarEntries = std::move(entries);
    m_menuBarNote = std::move(note);
    Q_EMIT menuBarChanged();
}

void ShelfModel::setCompanionSide(ShelfCompanionSide side)
{
    if (std::exchange(m_companionSide, side) != side)
        Q_EMIT companionSideChanged();
}

void ShelfModel::startClock()
{
    m_clockTask = m_tasks.start([this]() -> Task<> {
        for (;;) {
            // The wait comes first, so starting the clock doesn't tick at once.
            co_await m_services.clock.nextTick(tickInterval);
            // The shelf may have stopped during the wait, and a tick would then touch state that
            // was already reset.
            if (!m_running)
                co_return;
            tick();
        }
    });
}

void ShelfModel::tickClock()
{
    const QDateTime now = m_services.clock.wallTime();
    // Whole minutes are compared: going from second 119 to 120 changes 1 to 2 and counts, while
    // 120 to 125 doesn't. A clock set back into an earlier minute counts too.
    const bool newMinute = now.toSecsSinceEpoch() / 60 != m_now.toSecsSinceEpoch() / 60;
    // Stored before the signal, so listeners that read the time get the new one.
    m_now = now;
    if (newMinute)
        Q_EMIT minuteChanged();
}

// Tells the panel that what it shows may have changed. The panel's answer can lead back here, so a
// nested call leaves a mark and returns, and the outer call runs another round if one is needed.
void ShelfModel::presentationChanged()
{
    if (!m_panel)
        return;
    if (m_notifyingPanel) {
        m_panelAskedAgain = true;
        return;
    }
    m_notifyingPanel = true;
    quint64 revision = 0;
    do {
        m_panelAskedAgain = false;
        // Taken before the panel is told, to see whether the revision moves during the call. If it
        // goes from 7 to 8 and the panel asks again, a second round follows; if it asks while
        // still at 7, the loop ends, which keeps a panel that always asks from looping forever.
        revision = m_presentationRevision;
        m_panel->presentationChanged();
    } while (m_panel && m_panelAskedAgain && revision != m_presentationRevision);
    // Reset once the rounds are over; until then every call would be taken for a nested one.
    m_notifyingPanel = false;
}

} // namespace Pellmora

#include "moc_ShelfModel.cpp"
