#pragma once

#include <PellmoraCore/Shelf/Session/ShelfCapability.h>
#include <PellmoraShelf/Model/ShelfActions.h>
#include <PellmoraShelf/Model/ShelfActivities.h>
#include <PellmoraShelf/Model/ShelfApprovalHandBack.h>
#include <PellmoraShelf/Model/ShelfDeviceUseWatch.h>
#include <PellmoraShelf/Model/ShelfDisplay.h>
#include <PellmoraShelf/Model/ShelfFocusTimer.h>
#include <PellmoraShelf/Model/ShelfFolderWatching.h>
#include <PellmoraShelf/Model/ShelfGestures.h>
#include <PellmoraShelf/Model/ShelfHost.h>
#include <PellmoraShelf/Model/ShelfItemUpdates.h>
#include <PellmoraShelf/Model/ShelfLyricsSync.h>
#include <PellmoraShelf/Model/ShelfNotices.h>
#include <PellmoraShelf/Model/ShelfPresentation.h>
#include <PellmoraShelf/Model/ShelfReadings.h>
#include <PellmoraShelf/ShelfServices.h>

#include <QUuid>

namespace Pellmora {

class ShelfAgentService;
class ShelfCompanionMemoryStore;
class ShelfDeviceUseReader;
class ShelfHaptics;
class ShelfHistoryService;
class Permissions;
class ShelfLyricsService;
class ShelfMediaControl;
class ShelfOpener;
class ShelfPointer;
class ShelfSystemMonitor;
class ShelfWeatherService;

/// The hub of the shelf: it holds the preferences in force, whether the shelf runs and whether the user's session lets
/// it, the one-second clock and the last error, and owns the parts that do the work. The services run only while the
/// shelf is enabled, wanted by the program and the session is available; `apply` is the one switch.
///
/// Views follow the part whose state they show; the hub's own signals are for what concerns every part.
class ShelfModel final : public QObject {
    Q_OBJECT

public:
    /// The services the shelf runs, each handed in so that it can be replaced.
    struct Services {
        Clock& clock;
        /// Music and calendars, shared with the widgets.
        ShelfServices& shared;
        /// Commands to the player of the shared music.
        ShelfMediaControl& media;
        Permissions& permissions;
        ShelfSystemMonitor& system;
        ShelfWeatherService& weather;
        ShelfHistoryService& history;
        ShelfAgentService& agents;
        ShelfLyricsService& lyrics;
        ShelfCompanionMemoryStore& companionMemory;
        ShelfHaptics& haptics;
        ShelfOpener& opener;
        ShelfDeviceUseReader& deviceUse;
        ShelfPointer& pointer;
    };

    /// What the panel controller tells the model once it runs. Without a panel nothing is shown: the pointer is over
    /// no panel, the tray shows its pages and no text is being typed.
    struct Panel {
        /// Called after every change that may alter what a panel shows. It may call back into the model; the model
        /// then tells it again once it returns, instead of from inside.
        Hook<void()> presentationChanged;
        Hook<bool()> pointerIsOverPanel;
        Hook<bool()> trayShowsOverview;
        Hook<bool()> inputIsInUse;
    };

    /// The model's clock wakes on the whole seconds that every periodic loop of the program shares.
    static constexpr Duration tickInterval = std::chrono::seconds(1);

    ShelfModel(Services services, ShelfHost host);
    ~ShelfModel() override;

    void attachPanel(Panel panel);
    void detachPanel();

    /// Starts, reconfigures or stops every service: they run while `active`, the preferences enable the shelf and the
    /// session is available. The preferences are kept whatever follows.
    void apply(const ShelfPreferences& preferences, bool active);
    /// Brings everything back to rest. Does nothing while stopped.
    void stopServices();
    /// The session became available or not. The caller then applies the preferences in force with `requestedActive`.
    void setSessionActive(bool active);
    /// Whether any panel can be shown now. Volume keys are taken over only while one can.
    void setPresentationAvailable(bool available);
    /// Asks for what a capability needs; access that the user refused earlier is granted in the settings, which open.
    void requestPermission(ShelfCapability capability);
    /// Restarts or refreshes the service behind a capability.
    void retry(ShelfCapability capability);
    /// Closes the shelf, unless an interaction outside it keeps it open, and opens the settings at the shelf's page.
    void showSettings();
    [[nodiscard]] ShelfSettingsPage settingsPage() const { return m_settingsPage; }
    void setSettingsPage(ShelfSettingsPage page);

    [[nodiscard]] const ShelfPreferences& preferences() const { return m_preferences; }
    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] bool presentationAvailable() const { return m_presentationAvailable; }
    [[nodiscard]] bool requestedActive() const { return m_requestedActive; }
    [[nodiscard]] bool sessionActive() const { return m_sessionActive; }
    /// Renewed whenever the services start or stop, so that long work can tell that it has become stale.
    [[nodiscard]] QUuid generation() const { return m_generation; }
    /// The wall time of the last tick.
    [[nodiscard]] QDateTime now() const { return m_now; }
    /// Translated; shown by the tray's error banner.
    [[nodiscard]] const std::optional<QString>& lastError() const { return m_lastError; }
    void reportError(const QString& sentence);
    void clearError();

    [[nodiscard]] ShelfPresentationState presentationState(ShelfScreenId screen) const;
    /// The lasting claims on the island, in a fixed order.
    [[nodiscard]] std::vector<ShelfActivityCandidate> persistentCandidates() const;
    /// The event to present as the current one: the first timed one that has not ended, else the first of any kind.
    [[nodiscard]] std::optional<ShelfCalendarEvent> currentEvent() const;

    [[nodiscard]] const std::vector<ShelfMenuBarEntry>& menuBarEntries() const { return m_menuBarEntries; }
    [[nodiscard]] const std::optional<QString>& menuBarNote() const { return m_menuBarNote; }
    /// From the host: the hidden items, or a note to show instead.
    void setMenuBar(std::vector<ShelfMenuBarEntry> entries, std::optional<QString> note);
    [[nodiscard]] ShelfCompanionSide companionSide() const { return m_companionSide; }
    void setCompanionSide(ShelfCompanionSide side);

    [[nodiscard]] ShelfActions& actions() { return m_actions; }
    [[nodiscard]] ShelfActivities& activities() { return m_activities; }
    [[nodiscard]] const ShelfActivities& activities() const { return m_activities; }
    [[nodiscard]] ShelfPresentation& presentation() { return m_presentation; }
    [[nodiscard]] const ShelfPresentation& presentation() const { return m_presentation; }
    [[nodiscard]] ShelfReadings& readings() { return m_readings; }
    [[nodiscard]] const ShelfReadings& readings() const { return m_readings; }
    /// What the cards and compact readings show of the readings.
    [[nodiscard]] const ShelfDisplay& display() const { return m_display; }
    [[nodiscard]] ShelfNotices& notices() { return m_notices; }
    [[nodiscard]] ShelfFocusTimer& focus() { return m_focus; }
    [[nodiscard]] const ShelfFocusTimer& focus() const { return m_focus; }
    [[nodiscard]] ShelfGestures& gestures() { return m_gestures; }
    [[nodiscard]] const ShelfLyricsSync& lyrics() const { return m_lyrics; }
    [[nodiscard]] const ShelfDeviceUseWatch& deviceUse() const { return m_deviceUse; }
    [[nodiscard]] ShelfItemUpdates& itemUpdates() { return m_itemUpdates; }

    /// From the host: a watched item changed its look. Its card shows for a few seconds.
    void showItemUpdate(ShelfItemUpdate update);
    /// Answers every pending approval with the agent's own prompt while no screen can show the shelf.
    void handBackInvisibleApprovals();
    [[nodiscard]] ShelfFolderWatching& folderWatching() { return m_folderWatching; }

Q_SIGNALS:
    void runningChanged();
    void preferencesChanged();
    void presentationAvailableChanged();
    void lastErrorChanged();
    /// The clock's minute changed; the clock's other ticks wake nobody.
    void minuteChanged();
    void menuBarChanged();
    void companionSideChanged();
    void settingsPageChanged();

private:
    /// The connections between the parts, all in one place.
    void connectParts();
    void configureServices(bool wasRunning, bool trayTurnedOff);
    /// The volume keys are taken only while the shelf runs, shows and has its volume indicator on.
    void syncVolumeKeys();
    void watchMusic();
    void watchCalendar();
    void startHistory();
    void startClock();
    /// One tick of the clock: every time-driven part catches up, in a fixed order.
    void tick();
    void tickClock();
    void presentationChanged();

    Services m_services;
    ShelfHost m_host;
    std::optional<Panel> m_panel;
    ShelfPreferences m_preferences;
    bool m_running = false;
    bool m_presentationAvailable = false;
    bool m_requestedActive = false;
    bool m_sessionActive = true;
    QUuid m_generation = QUuid::createUuid();
    Instant m_activatedAt{};
    QDateTime m_now;
    std::optional<QString> m_lastError;
    std::vector<ShelfMenuBarEntry> m_menuBarEntries;
    std::optional<QString> m_menuBarNote;
    ShelfCompanionSide m_companionSide = ShelfCompanionSide::hidden;
    ShelfSettingsPage m_settingsPage = ShelfSettingsPage::general;
    ShelfServices::Watch m_musicWatch;
    ShelfServices::Watch m_calendarWatch;
    /// Counts the changes of what a panel shows, so that a panel's call back during its notification is told again only
    /// when it changed something.
    quint64 m_presentationRevision = 0;
    bool m_notifyingPanel = false;
    bool m_panelAskedAgain = false;

    ShelfActivities m_activities;
    ShelfPresentation m_presentation;
    ShelfReadings m_readings;
    ShelfDisplay m_display;
    ShelfActions m_actions;
    ShelfNotices m_notices;
    ShelfFocusTimer m_focus;
    ShelfGestures m_gestures;
    ShelfLyricsSync m_lyrics;
    ShelfDeviceUseWatch m_deviceUse;
    ShelfItemUpdates m_itemUpdates;
    ShelfApprovalHandBack m_approvals;
    ShelfFolderWatching m_folderWatching;

    TaskHandle m_clockTask;
    TaskHandle m_loadTask;
    TaskScope m_tasks;
};

} // namespace Pellmora
