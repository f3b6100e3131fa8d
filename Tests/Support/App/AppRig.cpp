/*
 * Builds an application model on fake services and drives it with a clock that moves only when
 * told to. Launching hands the model references to the rig's own members, and starting then
 * performs the start-up calls and advances the clock until the work is done. The support folder
 * belongs to the rig and not to the model, so a second launch finds the files that the first one
 * left. Fields that shape the model, such as the factories and flags, are read at launch and must
 * be set before it.
 */
#include <Support/App/AppRig.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Shelf/ShelfRuntime.h>
#include <PellmoraCore/Configuration/ConfigurationStore.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraPlatform/Triggers/TriggerSensors.h>
#include <Support/Platform/FakePowerSupply.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

AppRig::AppRig()
    : AppRig(std::make_unique<FakeHotkeyBackend>())
{
}

// Taking the backend as a parameter lets `hotkeyBackend` refer to it before ownership moves to
// `m_hotkeyService`. The members are initialized in the order of their declaration, so the
// reference has to stay declared above the service.
AppRig::AppRig(std::unique_ptr<FakeHotkeyBackend> backend)
    : hotkeyBackend(*backend)
    , makeTriggerSensors([this](TriggerSensors::Hooks hooks) {
        return std::make_unique<TriggerSensors>(bar.clock, bar.desktop.facilities(), std::move(hooks),
                                                std::make_unique<FakeLocationManager>());
    })
    , makeShelf([this](ShelfHost host) {
        // `shelfServices` is initialized after this lambda is stored, which is fine because the
        // lambda reads it only when called.
        return std::make_unique<ShelfRuntime>(bar.clock, shelfServices, bar.desktop.permissions,
                                              ShelfRuntime::Services::inert(), std::move(host));
    })
    , shelfServices({.clock = bar.clock,
                     .permissions = bar.desktop.permissions,
                     .adapter = shelfAdapter.paths(),
                     .openCalendars = [this] { return std::make_unique<FakeCalendarStore>(shelfCalendars); }})
    , m_hotkeyService(std::move(backend))
{
}

// Defined here because the header only declares `FakePowerSupply`, and its `unique_ptr` needs the
// complete type to destroy it.
AppRig::~AppRig() = default;

AppModel& AppRig::launch()
{
    // The old model goes first, since it was given references to the hotkey service and the decoy.
    // Assigning the new one alone would keep both models alive while the new one is built.
    m_model.reset();
    m_hotkeyService.invalidate();
    m_decoy.reset();
    // The decoy has to exist before the model, which gets a reference to it below.
    if (hidesOnInactiveBarsForReal)
        m_decoy.emplace(bar.facilities().statusBar, bar.defaults, bar.clock);
    m_model = std::make_unique<AppModel>(AppDependencies{
        .clock = bar.clock,
        .defaults = bar.defaults,
        .desktop = bar.desktop.facilities(),
        .menuBar = bar.facilities(),
        .supportFolder = m_folder.path(),
        .views = views,
        .dockPresence = dockPresence,
        .hotkeyService = m_hotkeyService,
        .loginItem = loginItem,
        .inactiveHiding = m_decoy ? static_cast<InactiveMenuBarHiding&>(*m_decoy) : inactiveHiding,
        .powerSource = powerSupply ? &powerSupply->monitor() : nullptr,
        .makeTriggerSensors = makeTriggerSensors,
        .readSystemLoad = readSystemLoad,
        .runTriggerScript = runTriggerScript,
        .systemMajorVersion = systemMajorVersion,
        .makeShelf = makeShelf,
        .widgetSealKeys = widgetSealKeys,
        .createsBoundariesOnLaunch = createsBoundariesOnLaunch,
    });
    return *m_model;
}

AppModel& AppRig::start()
{
    launch();
    return startLaunched();
}

// Needs a model from `launch`, as `m_model` is dereferenced unchecked.
AppModel& AppRig::startLaunched()
{
    AppModel& model = *m_model;
    model.discovery().setSessionAvailable(true);
    model.discovery().refreshCapabilities();
    model.hotkeys().start();
    model.surfaces().activateMenuBarGestures();
    model.palette().showSaved();
    model.startup().createBoundariesIfNeeded();
    model.discovery().scan();

    // The first wait lets the scan finish, the second lets the launch arrangement leave its
    // pending state, and the last covers operations still running after that.
    finishOperations();
    EXPECT_TRUE(advanceUntil([&] { return !model.arrangement().launchArrangePending(); }));
    finishOperations();
    return model;
}

bool AppRig::advanceUntil(const std::function<bool()>& condition, Duration limit)
{
    constexpr auto step = 10ms;
    settle();
    // The condition is tested before the limit, so success on the last step still counts. With a
    // limit of 25 ms it is tested at 0, 10, 20 and 30 ms, and the clock has moved 30 ms when this
    // gives up.
    for (Duration passed{}; !condition(); passed += step) {
        if (passed >= limit)
            return false;
        bar.clock.advance(step);
    }
    return true;
}

void AppRig::finishOperations()
{
    // A timeout is recorded as a test failure, but the test goes on.
    EXPECT_TRUE(
        advanceUntil([this] { return !m_model->admission().operationRunning() && !m_model->discovery().busy(); }));
}

QString AppRig::configurationPath() const
{
    return m_folder.filePath(u"configuration.json"_s);
}

std::optional<Configuration> AppRig::stored() const
{
    return ConfigurationStore{configurationPath()}.load();
}

void AppRig::store(const Configuration& configuration) const
{
    Files::writeAtomically(configurationPath(), Json::encode(configuration));
}

LayoutEntry AppRig::entry(const QString& bundleIdentifier, const QString& identifier, ItemRegion region)
{
    // The logical id is new on each call, so two entries for the same item still differ in
    // identity.
    return {.identity = {.logicalID = QUuid::createUuid(), .bundleIdentifier = bundleIdentifier, .itemKey = identifier},
            .region = region};
}

} // namespace Pellmora::Testing
