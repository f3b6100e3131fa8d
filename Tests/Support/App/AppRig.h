#pragma once

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyService.h>
#include <PellmoraPlatform/Presence/DockPresence.h>
#include <PellmoraPlatform/Sections/InactiveMenuBarDecoy.h>
#include <PellmoraShelf/ShelfServices.h>
#include <PellmoraViews/ViewEngine.h>
#include <Support/Desktop/MenuBarRig.h>
#include <Support/Platform/FakeServices.h>
#include <Support/Shelf/CountingAdapter.h>
#include <Support/Shelf/FakeCalendarStore.h>

#include <QTemporaryDir>

namespace Pellmora::Testing {

class FakePowerSupply;

/// A whole `AppModel` over the real menu bar without a display, with fake services, a manual clock and a support folder
/// of its own. Set the scene with `bar` and `store`, then `launch`.
class AppRig {
public:
    AppRig();
    ~AppRig();

    /// Builds the model, in place of any earlier one. Nothing runs yet.
    AppModel& launch();

    /// Launches, then does what the shell does: starts the shortcuts and the gestures, creates the boundaries and
    /// reads the menu bar. Time passes until the start-up is over and the saved layout is applied.
    AppModel& start();
    /// Does what `start` does after the launch, to the model that is there.
    AppModel& startLaunched();

    [[nodiscard]] AppModel& model() const { return *m_model; }

    /// Lets time pass until the condition holds. False if it still doesn't after `limit`.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Duration limit = 120s);

    /// Lets time pass until no operation and no read of the menu bar is running.
    void finishOperations();

    /// The configuration file, behind the model's back.
    [[nodiscard]] QString configurationPath() const;
    [[nodiscard]] std::optional<Configuration> stored() const;
    void store(const Configuration& configuration) const;

    /// A saved entry for the item that `bar.add(bundleIdentifier, identifier)` makes.
    [[nodiscard]] static LayoutEntry entry(const QString& bundleIdentifier, const QString& identifier,
                                           ItemRegion region);

    MenuBarRig bar;
    FakeHotkeyBackend& hotkeyBackend; ///< `hotkeyBackend.press(shortcut)` plays the user.
    InterfaceLanguageCenter languages;
    ViewEngine views{bar.desktop.theme, languages};
    DockPresence dockPresence{bar.desktop.applications};
    FakeLoginItem loginItem;
    NoInactiveMenuBarHiding inactiveHiding;
    bool hidesOnInactiveBarsForReal = false; ///< The real hiding, on the fake bar, in place of `inactiveHiding`.
    std::unique_ptr<FakePowerSupply> powerSupply; ///< Without one, nothing tells the model about the power.
    /// By default they watch the fake desktop and a fake location, and find no Wi-Fi.
    decltype(AppDependencies::makeTriggerSensors) makeTriggerSensors;
    /// Without one, the model reads the window server's load.
    decltype(AppDependencies::readSystemLoad) readSystemLoad;
    /// By default the triggers' scripts run for real.
    decltype(AppDependencies::runTriggerScript) runTriggerScript;
    bool createsBoundariesOnLaunch = true;
    /// By default the shelf runs on inert services and the rig's music and calendars.
    decltype(AppDependencies::makeShelf) makeShelf;
    const CountingAdapter shelfAdapter;
    FakeCalendarStore::Record shelfCalendars;
    ShelfServices shelfServices;
    int systemMajorVersion = 26;
    /// Without one, widgets are sealed with a key of the model's own.
    WidgetSealKeyProviding* widgetSealKeys = nullptr;

private:
    explicit AppRig(std::unique_ptr<FakeHotkeyBackend> backend);

    GlobalHotkeyService m_hotkeyService;
    QTemporaryDir m_folder;
    std::optional<InactiveMenuBarDecoy> m_decoy;
    std::unique_ptr<AppModel> m_model;
};

} // namespace Pellmora::Testing
