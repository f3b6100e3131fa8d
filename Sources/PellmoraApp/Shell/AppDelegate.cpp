/*
 * Connects the program's signals, starts its parts in `launch` and stops them in `terminate`. The
 * starting order matters: the updater writes into the status item, and the main menu asks the
 * updater whether it is available. A wish to quit, whether from the menu, the session or an
 * update, goes to `m_quit`, and `terminate` waits for its `granted`. A lost display bypasses that
 * and goes straight to `endWithoutDisplay`. `m_relaunchesAfterQuit` and `m_exitStatus` carry the
 * cause of a quit across to its end.
 */
#include <PellmoraApp/Shell/AppDelegate.h>

#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Configuration/AppReset.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Feedback/FeedbackModel.h>
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Palette/PaletteController.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Shelf/ShelfBridge.h>
#include <PellmoraApp/Shell/LaunchAtLogin.h>
#include <PellmoraApp/Shell/MainMenu.h>
#include <PellmoraApp/Shell/MoveOffer.h>
#include <PellmoraApp/Shell/PaletteEditing.h>
#include <PellmoraApp/Shell/SessionWatch.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraApp/StatusItem/StatusItemController.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraApp/Widgets/WidgetWorkingCopies.h>
#include <PellmoraCore/Identity/ReleaseNotice.h>
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Desktop.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraDesktop/Windows/Alert.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <PellmoraPlatform/Feedback/CrashReports.h>
#include <PellmoraPlatform/Installation/ApplicationsFolder.h>
#include <PellmoraPlatform/WebService/PellmoraAPI.h>
#include <PellmoraPlatform/WebService/RemoteConfigurationCache.h>
#include <PellmoraViews/ViewEngine.h>

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace Pellmora {
namespace {

/// A session that restores its programs may start a second copy right after the login item; that opens no window.
constexpr auto reopenGracePeriod = 20s;

/// The session's own conventions, unless they are of another language than the interface.
QLocale clockLocale(InterfaceLanguage interface)
{
    // Under an English interface a British system keeps its own locale, since both languages are
    // English, while a German one gets plain `QLocale::English`. Any interface language other than
    // Chinese is treated as English here.
    const auto language = interface == InterfaceLanguage::chinese ? QLocale::Chinese : QLocale::English;
    return QLocale::system().language() == language ? QLocale::system() : QLocale(language);
}

Task<> showSpacingReloginAlert()
{
    co_await present(
        {L10n::translate(u"需要注销"_s),
         L10n::translate(u"要让新间距对所有应用生效，需要注销并重新登录。之后打开的应用会直接使用新间距。"_s),
         {L10n::translate(u"好"_s)}});
}

bool isTrusted(const AppModel& model)
{
    return model.desktop().permissions.isGranted(Permission::accessibility);
}

} // namespace

AppDelegate::AppDelegate()
    : m_languages(m_model.dependencies().views.languages())
    , m_windows(m_model, m_model.dependencies().views, m_model.dependencies().dockPresence)
{
    connect(&m_languages, &InterfaceLanguageCenter::changed, this, &AppDelegate::applyLanguage);
    // Requests from outside take the unattended way, while the commands in the menus use
    // `request`.
    connect(&m_terminationRequests, &TerminationRequests::received, &m_quit, &GuardedQuit::requestUnattended);
    connect(&m_sessionLoss, &SessionLoss::busLost, this, &AppDelegate::quitWithoutBus);
    connect(&m_sessionLoss, &SessionLoss::displayLost, this, &AppDelegate::endWithoutDisplay);
    connect(&m_quit, &GuardedQuit::granted, this, &AppDelegate::terminate);
    // Without this, an update's relaunch that was refused would still be remembered, and the next
    // ordinary quit would start the program again.
    connect(&m_quit, &GuardedQuit::refused, this, [this] { m_relaunchesAfterQuit = false; });
    connect(&m_model.windowRequests(), &WindowRequests::quitRequested, &m_quit, &GuardedQuit::request);
    connect(&m_model.spacing(), &ItemSpacing::needsRelogin, this, [this] { m_tasks.start(showSpacingReloginAlert()); });
}

// Defined here because the header only declares the types in its `std::unique_ptr` members, and
// deleting them needs the full definitions.
AppDelegate::~AppDelegate() = default;

void AppDelegate::launch()
{
    m_languages.start();
    addStatusItems();
    m_sessionWatch = std::make_unique<SessionWatch>(SessionWatch::partsOf(m_model));
    startMenuBarFeatures();
    m_model.launchAtLogin().refreshLoginItemStatusInBackground();
    // Has to follow `addStatusItems`, since it dereferences `m_statusItem` when updates are
    // available.
    startUpdater();
    // Called even if the language has not changed, because it installs the first main menu. It
    // comes after `startUpdater` so that the menu gets its update command.
    applyLanguage();
    contactWebService();
    m_tasks.start(offerMoveToApplications());
    recordInstalledVersion();
    openFirstWindow();
    // Without the accessibility permission this launch creates no boundaries; `openFirstWindow`
    // then leads to the onboarding, or to the settings after a load error.
    if (isTrusted(m_model))
        m_model.startup().createBoundariesIfNeeded();
    m_model.discovery().scan();
}

void AppDelegate::reopen()
{
    // A second launch 19 seconds after the start does nothing, and one at exactly 20 seconds opens
    // a window.
    if (m_model.clock().now() - m_launchedAt >= reopenGracePeriod)
        m_windows.reopen();
}

void AppDelegate::applyLanguage()
{
    m_services.desktop().setLocale(clockLocale(m_languages.language()));
    installMainMenu();
}

void AppDelegate::installMainMenu()
{
    // The update command is left out, not merely disabled, when the updater is unavailable. That
    // is decided while the menu is being built, so a later change shows only after another
    // `installMainMenu`.
    const MainMenu::Commands commands{.showAbout = [this] { m_windows.showSettings(SettingsPage::about); },
                                      .checkForUpdates = m_updater.isAvailable() ? std::optional<Hook<void()>>([this] {
                                          m_updater.checkForUpdates();
                                      })
                                                                                 : std::nullopt,
                                      .showFeedback = [this] { m_windows.showFeedback(); },
                                      .showSettings = [this] { m_windows.showSettings(); },
                                      .quit = [this] { m_quit.request(); }};
    // The new menu is complete before the assignment destroys the previous one.
    m_mainMenu = std::make_unique<MainMenu>(m_model.menuBar().statusBar, commands);
}

void AppDelegate::addStatusItems()
{
    const ShellCommands commands{.showSettings = [this] { m_windows.showSettings(); },
                                 .showOnboarding = [this] { m_windows.showOnboarding(); },
                                 .showPermissions = [this] { m_windows.showPermissions(); },
                                 .showFeedback = [this] { m_windows.showFeedback(); },
                                 .isSettingsVisible = [this] { return m_windows.isSettingsVisible(); },
                                 .updates = std::nullopt, // Given once the updater has started.
                                 .quit = [this] { m_quit.request(); }};
    m_statusItem = std::make_unique<StatusItemController>(StatusItemParts::icon(m_model), commands);
    m_palette = makePaletteController(m_model);
}

void AppDelegate::startMenuBarFeatures()
{
    // Hotkeys, gestures, surfaces, widgets and the shelf have their counterparts in `terminate`; a
    // feature added here may need one there too.
    m_model.hotkeys().start();
    m_model.surfaces().activateMenuBarGestures();
    m_model.appearanceOverlay().apply(m_model.appliedPreferences().menuBarAppearance);
    m_model.surfaces().applyInactiveHiding();
    m_model.palette().showSaved();
    m_model.widgets().applyWidgets();
    m_model.shelf().sync();
}

void AppDelegate::startUpdater()
{
    m_updater.start();
    // Returning here leaves `updates` empty in the status item's commands and the About page
    // without its update controls.
    if (!m_updater.isAvailable())
        return;
    m_windows.offerUpdates(m_updater);
    m_statusItem->shell().updates =
        ShellCommands::Updates{.check = [this] { m_updater.checkForUpdates(); },
                               .canCheck = [this] { return m_updater.canCheckForUpdates(); }};
}

void AppDelegate::contactWebService()
{
    if (const auto api = PellmoraAPI::fromBundle(Bundle::main(), m_model.clock()))
        m_tasks.start(RemoteConfigurationCache::refresh(*api, &m_model.defaults()));
    // Happens even without a web service in the bundle. It also builds the feedback model at
    // launch, long before a feedback window may be asked for.
    m_windows.feedback().flushOutbox();
}

Task<> AppDelegate::offerMoveToApplications()
{
    // `run` is awaited only if the offer is due. A true result asks for an ordinary quit, which
    // can still be refused, and does not set `m_relaunchesAfterQuit`.
    if (MoveOffer::isDue(Bundle::main(), m_model.defaults())
        && co_await MoveOffer::run(Bundle::main(), &m_model.defaults()))
        m_quit.request();
}

void AppDelegate::recordInstalledVersion()
{
    const std::optional<QString> version = Bundle::main().shortVersion();
    // Writes only where nothing is stored yet, so an updated program finds the earlier version
    // still there and can tell the two apart. A bundle without a version leaves the key unset.
    if (version && !m_model.defaults().text(ReleaseNotice::announcedVersionKey))
        m_model.defaults().set(ReleaseNotice::announcedVersionKey, *version);
}

void AppDelegate::openFirstWindow()
{
    // A load error outranks the onboarding. With no error, a completed onboarding and the
    // permission granted, the program starts without a window.
    if (m_model.loadError())
        m_windows.showSettings();
    else if (!m_model.draft().preferences.onboardingCompleted || !isTrusted(m_model))
        m_windows.showOnboarding();
}

void AppDelegate::quitWithoutBus()
{
    std::fputs("pellmora: lost the session bus\n", stderr);
    // Set before the request, because `terminate` reads it as soon as the quit is granted.
    m_exitStatus = EXIT_FAILURE;
    m_quit.requestUnattended();
}

/// The bar went with the display, so only what outlives the process needs care.
void AppDelegate::endWithoutDisplay()
{
    // Boundaries, gestures and surfaces are not taken down here as they are in `terminate`. Edits
    // are saved before the defaults are synchronized, and the owned data is dealt with last.
    std::fputs("pellmora: lost the X server\n", stderr);
    m_model.admission().abandonOperations();
    m_model.shelf().stop();
    saveEditsAndStopWidgets();
    m_model.defaults().synchronize();
    m_model.triggers().apply({.enabled = false});
    QCoreApplication::sendPostedEvents(); // The cancelled tasks kill their scripts when they wake.
    m_model.reset().removeOwnedDataOnExit(CrashReports::directory());
}

void AppDelegate::saveEditsAndStopWidgets()
{
    // Both ways out call this before `removeOwnedDataOnExit`. The other way round, a save could
    // write data back after a reset had removed it.
    m_model.palette().savePaletteChanges();
    m_model.widgets().workingCopies().saveNow();
    m_model.widgets().runtime().stopAll();
}

void AppDelegate::terminate()
{
    // This only tells the event loop to return with the status; the rest of the function still
    // runs first, with all members alive.
    QCoreApplication::exit(m_exitStatus);
    m_model.shelf().stop();
    saveEditsAndStopWidgets();
    m_model.hotkeys().stop();
    m_model.surfaces().deactivateMenuBarGestures();
    m_model.surfaces().releaseMenuBarSurfaces();
    m_sessionWatch.reset();
    // The mirror lets go of the boundaries before the sections remove them, so it holds none that
    // are already gone.
    m_model.mirror().forgetBoundaries();
    m_model.sections().removeBoundaries();
    m_model.discovery().invalidate(L10n::translate(u"应用正在退出"_s));
    m_model.reset().removeOwnedDataOnExit(CrashReports::directory());
    // Comes last, when this copy has given up the menu bar and saved its edits. The process id is
    // narrowed from Qt's 64-bit type.
    if (m_relaunchesAfterQuit)
        ApplicationsFolder::relaunch(Bundle::main().path,
                                     static_cast<std::int32_t>(QCoreApplication::applicationPid()));
}

} // namespace Pellmora
