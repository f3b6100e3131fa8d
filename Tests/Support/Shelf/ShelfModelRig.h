#pragma once

#include <PellmoraShelf/Model/ShelfModel.h>
#include <PellmoraShelf/Services/ShelfAgentService.h>
#include <PellmoraShelf/Services/ShelfCompanionMemoryStore.h>
#include <PellmoraShelf/Services/ShelfDeviceUseReader.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <PellmoraShelf/Services/ShelfLyricsService.h>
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
    InertShelfSystemMonitor system;
    FakeWeatherService weather;
    InertShelfHistoryService history;
    InertShelfAgentService agents;
    InertShelfLyricsService lyrics;
    InertShelfCompanionMemoryStore companionMemory;
    RecordingHaptics haptics;
    InertShelfOpener opener;
    InertShelfDeviceUseReader deviceUse;
    FakePointer pointer;
    FakePanel panel;
    std::vector<bool> menuBarPageVisibility;
    ShelfPreferences preferences;

private:
    ShelfModel m_model;
};

} // namespace Pellmora::Testing
