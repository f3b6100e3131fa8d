#pragma once

#include <PellmoraShelf/Model/ShelfModel.h>
#include <PellmoraShelf/Services/ShelfAgentService.h>
#include <PellmoraShelf/Services/ShelfCompanionMemoryStore.h>
#include <PellmoraShelf/Services/ShelfDeviceUseReader.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <PellmoraShelf/Services/ShelfLyricsService.h>
#include <PellmoraShelf/Services/ShelfMediaControl.h>
#include <PellmoraShelf/Services/ShelfOpener.h>
#include <PellmoraShelf/Services/ShelfPointer.h>
#include <PellmoraShelf/Services/ShelfSystemMonitor.h>
#include <PellmoraShelf/Services/ShelfWeatherService.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Shelf/CountingAdapter.h>
#include <Support/Shelf/FakeCalendarStore.h>

namespace Pellmora::Testing {

/// Plays nothing and keeps the patterns it was asked for.
class RecordingHaptics final : public ShelfHaptics {
public:
    void perform(Pattern pattern) override { patterns.push_back(pattern); }

    std::vector<Pattern> patterns;
};

/// Keeps the commands it was given and, as a machine without a player would, supports none of them.
class RecordingMediaControl final : public ShelfMediaControl {
public:
    Task<ShelfMediaCommandResult> perform(ShelfMediaCommand command) override
    {
        performed.push_back(command);
        co_return ShelfMediaCommandFailure::unsupported;
    }
    Task<ShelfMediaCommandResult> openPlayer() override { co_return ShelfMediaCommandFailure::unsupported; }

    std::vector<ShelfMediaCommand> performed;
};

/// Raises whichever alert the test sets.
class FakeWeatherService final : public ShelfWeatherService {
public:
    void configure(const Settings& given) override { settings = given; }
    void stop() override { settings.enabled = false; }
    void refreshNow() override {}
    void requestLocationPermission() override {}
    [[nodiscard]] ShelfWeatherLocationAuthorization locationAuthorization() const override
    {
        return ShelfWeatherLocationAuthorization::authorized;
    }
    [[nodiscard]] std::optional<ShelfWeatherAlert> alert(std::optional<ShelfWeatherHazard>,
                                                         const std::vector<ShelfWeatherHour>&,
                                                         const std::set<ShelfWeatherHazard>&) const override
    {
        return nextAlert;
    }

    Settings settings{};
    std::optional<ShelfWeatherAlert> nextAlert{};
};

/// Takes a second for each file and refuses those the test names, as a full disk would.
class FakeHistoryService final : public ShelfHistoryService {
public:
    explicit FakeHistoryService(Clock& clock)
        : m_clock(clock)
    {
    }

    void configure(const ShelfHistoryConfiguration& given) override { configuration = given.bounded(); }
    Task<> start() override
    {
        ++starts;
        co_return;
    }
    void stop() override { ++stops; }
    Task<std::expected<ShelfHistoryRecord, QString>> addFile(QUrl file) override;
    void clearThumbnails() override {}

    ShelfHistoryConfiguration configuration{};
    int starts = 0;
    int stops = 0;
    QStringList added;
    QStringList refused;

private:
    Clock& m_clock;
};

/// Opens nothing, answers as the test says and keeps what it was asked to open.
class RecordingOpener final : public ShelfOpener {
public:
    Result openCalendarApp() override { return calendarApp; }
    bool openMeeting(const QUrl& link) override
    {
        meetings.push_back(link);
        return meetingOpens;
    }
    void openPrivacy(PrivacyPane pane) override { panes.push_back(pane); }

    Result calendarApp = Result::opened;
    bool meetingOpens = true;
    std::vector<QUrl> meetings;
    std::vector<PrivacyPane> panes;
};

/// A pointer whose buttons the test holds.
class FakePointer final : public ShelfPointer {
public:
    [[nodiscard]] unsigned pressedButtons() const override { return buttons; }

    unsigned buttons = 0;
};

/// What the panel controller would see and say.
struct FakePanel {
    int presentationChanges = 0;
    bool pointerOverPanel = false;
    bool overview = false;
    bool typing = false;
    /// Runs inside the notification, as a panel that updates itself may call back.
    std::function<void()> whenTold{};
};

/// The shelf model over fakes of every service, on a manual clock, with a panel attached.
class ShelfModelRig {
public:
    ShelfModelRig();

    /// The shelf enabled, applied as the program does outside preview.
    void start(const std::function<void(ShelfPreferences&)>& adjust = {});
    [[nodiscard]] ShelfModel& model() { return m_model; }
    [[nodiscard]] ShelfPresentationState state(ShelfScreenId screen) const { return m_model.presentationState(screen); }

    ManualClock clock;
    FakePermissions permissions;
    const CountingAdapter adapter;
    FakeCalendarStore::Record calendarStore;
    ShelfServices shared;
    RecordingMediaControl media;
    InertShelfSystemMonitor system;
    FakeWeatherService weather;
    FakeHistoryService history{clock};
    InertShelfAgentService agents;
    InertShelfLyricsService lyrics;
    InertShelfCompanionMemoryStore companionMemory;
    RecordingHaptics haptics;
    RecordingOpener opener;
    InertShelfDeviceUseReader deviceUse;
    FakePointer pointer;
    FakePanel panel;
    std::vector<bool> menuBarPageVisibility;
    int settingsShown = 0;
    int permissionsShown = 0;
    std::vector<bool> focusChanges;
    std::vector<QUuid> openedItems;
    ShelfPreferences preferences;

private:
    ShelfModel m_model;
};

} // namespace Pellmora::Testing
