#include <PellmoraApp/Hub/LiveServices.h>

#include <PellmoraApp/Shelf/ShelfRuntime.h>
#include <PellmoraApp/Widgets/WidgetInputs.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraDesktop/Desktop.h>
#include <PellmoraDesktop/Input/X11KeyboardHold.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyService.h>
#include <PellmoraPlatform/Hotkeys/X11GlobalHotkeyBackend.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Installation/MainAppLoginItem.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <PellmoraPlatform/Presence/DockPresence.h>
#include <PellmoraPlatform/Sections/InactiveMenuBarDecoy.h>
#include <PellmoraPlatform/Shelf/Calendar/ICalShelfCalendarBackend.h>
#include <PellmoraPlatform/Triggers/TriggerSensors.h>
#include <PellmoraPlatform/Widgets/WidgetActions.h>
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>
#include <PellmoraShelf/Desktop/DesktopShelfOpener.h>
#include <PellmoraShelf/Desktop/DesktopShelfPointer.h>
#include <PellmoraShelf/Desktop/RecordingShelfHaptics.h>
#include <PellmoraShelf/Services/System/HardwareShelfSystemMonitor.h>
#include <PellmoraShelf/Services/System/SystemShelfDeviceUseReader.h>
#include <PellmoraShelf/ShelfServices.h>
#include <PellmoraViews/ViewEngine.h>

#include <QStandardPaths>

namespace Pellmora {

struct LiveServices::Members {
    SystemClock clock;
    UserDefaults defaults{ProductIdentifiers::application};
    Desktop desktop{clock, defaults};
    InterfaceLanguageCenter languages;
    ViewEngine views{desktop.facilities().theme, languages};
    DockPresence dockPresence{desktop.facilities().applications};
    GlobalHotkeyService hotkeyService{std::make_unique<X11GlobalHotkeyBackend>(desktop.x11())};
    X11KeyboardHold keyboardHold{desktop.x11(), clock};
    MainAppLoginItem loginItem{desktop.facilities().launcher};
    InactiveMenuBarDecoy inactiveHiding{desktop.menuBar().statusBar, defaults, clock};
    PowerSourceMonitor powerSource{clock};
    WidgetActions widgetActions{clock, desktop.facilities(), desktop.x11()};
    ShelfServices shelfServices{
        {.clock = clock,
         .permissions = desktop.facilities().permissions,
         .adapter = ShelfMediaAdapterPaths::bundled(Bundle::main()),
         .openCalendars = [this] { return std::make_unique<ICalShelfCalendarBackend>(clock); }}};
    WidgetInputs widgetInputs{clock, shelfServices};
    WidgetSealKeychain widgetSealKeys;
};

LiveServices::LiveServices()
    : m_members(std::make_unique<Members>())
{
}

LiveServices::~LiveServices() = default;

AppDependencies LiveServices::dependencies() const
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {
        .clock = m_members->clock,
        .defaults = m_members->defaults,
        .desktop = m_members->desktop.facilities(),
        .menuBar = m_members->desktop.menuBar(),
        .supportFolder = dataFolder + u'/' + ProductIdentifiers::application,
        .views = m_members->views,
        .dockPresence = m_members->dockPresence,
        .hotkeyService = m_members->hotkeyService,
        .loginItem = m_members->loginItem,
        .inactiveHiding = m_members->inactiveHiding,
        .powerSource = &m_members->powerSource,
        .keyboardHold = &m_members->keyboardHold,
        .makeTriggerSensors =
            [this](TriggerSensors::Hooks hooks) {
                return std::make_unique<TriggerSensors>(m_members->clock, m_members->desktop.facilities(),
                                                        std::move(hooks));
            },
        .makeShelf =
            [this](ShelfHost host) {
                const DesktopFacilities facilities = m_members->desktop.facilities();
                ShelfRuntime::Services services = ShelfRuntime::Services::inert();
                services.system = std::make_unique<HardwareShelfSystemMonitor>(
                    HardwareShelfSystemMonitor::Parts{.clock = m_members->clock, .permissions = facilities.permissions},
                    HardwareShelfSystemMonitor::liveDevices(m_members->clock));
                services.deviceUse = std::make_unique<SystemShelfDeviceUseReader>();
                services.haptics = std::make_unique<RecordingShelfHaptics>();
                services.opener = std::make_unique<DesktopShelfOpener>(
                    DesktopShelfOpener::Parts{.launcher = facilities.launcher,
                                              .installed = facilities.installedApplications},
                    DesktopShelfOpener::Hooks{.showPermissions = [show = host.showPermissions] { show(); }});
                services.pointer = std::make_unique<DesktopShelfPointer>(facilities.input);
                return std::make_unique<ShelfRuntime>(m_members->clock, m_members->shelfServices,
                                                      facilities.permissions, std::move(services), std::move(host));
            },
        .widgetActions = &m_members->widgetActions,
        .widgetInputs = &m_members->widgetInputs,
        .widgetSealKeys = &m_members->widgetSealKeys,
    };
}

Desktop& LiveServices::desktop() const
{
    return m_members->desktop;
}

} // namespace Pellmora
