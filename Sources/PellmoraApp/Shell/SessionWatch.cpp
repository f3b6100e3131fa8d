/*
 * Gathers signals from the screens, the applications and the user session, and turns them into
 * immediate checks by a lifecycle monitor that also polls. The monitor takes snapshots through
 * this object and reports differences through hooks, which pass them on to discovery. Some signals
 * also act directly on movement, surfaces or the login item, without waiting for the monitor.
 */
#include <PellmoraApp/Shell/SessionWatch.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Shell/LaunchAtLogin.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Session/UserSession.h>

namespace Pellmora {
namespace {

// The interval given to the monitor; the power state's scale then sets the pace.
constexpr auto pollingInterval = 2s;

} // namespace

SessionWatch::Parts SessionWatch::partsOf(AppModel& model)
{
    return {.desktop = model.desktop(),
            .clock = model.clock(),
            .discovery = model.discovery(),
            .surfaces = model.surfaces(),
            .movement = model.movement(),
            .launchAtLogin = model.launchAtLogin(),
            .power = model.power()};
}

// The monitor's hooks use m_parts and m_desktop, so both must stay declared before m_monitor:
// members are built in that order and destroyed in reverse.
SessionWatch::SessionWatch(Parts parts)
    : m_parts(parts)
    , m_desktop(parts.desktop)
    , m_monitor(parts.clock, pollingInterval,
                {.snapshot = [this] { return lifecycleSnapshot(); },
                 .sessionChanged = [this](bool available) { m_parts.discovery.setSessionAvailable(available); },
                 .permissionsChanged = [this](PermissionCapabilities granted,
                                              bool) { m_parts.discovery.applyCapabilities(granted); },
                 .environmentChanged = [this](const QString& reason) { m_parts.discovery.invalidate(reason); }})
{
    watchScreens();
    watchApplications();
    watchSession();
    // The signal tells only of later changes, so the current scale is read once by hand before the
    // monitor starts.
    connect(&parts.power, &PowerState::pollingScaleChanged, this, [this](double scale) { m_monitor.setPace(scale); });
    m_monitor.setPace(parts.power.pollingScale());
    m_monitor.start();
}

void SessionWatch::watchScreens()
{
    // A switch of workspace needs only a check; a change of the screens also applies the hiding
    // rules again.
    connect(&m_desktop.screens, &Screens::activeSpaceChanged, this, &SessionWatch::environmentChanged);
    connect(&m_desktop.screens, &Screens::changed, this, [this] {
        environmentChanged();
        m_parts.surfaces.applyInactiveHiding();
        m_parts.surfaces.showHiddenIfWideScreen();
    });
}

void SessionWatch::watchApplications()
{
    const RunningApplications* applications = &m_desktop.applications;
    // Queued, because the status item that makes a process an application is not on the bar yet, or still is.
    for (const auto signal : {&RunningApplications::launched, &RunningApplications::terminated})
        connect(applications, signal, this, &SessionWatch::environmentChanged, Qt::QueuedConnection);
    // Not forced through the queue like the check above: on the same thread, movement hears of the
    // end before that check runs.
    connect(applications, &RunningApplications::terminated, this, [this] { m_parts.movement.applicationTerminated(); });

    connect(applications, &RunningApplications::activated, this, [this](const DesktopApplication& application) {
        // Activating an application cancels a move, ours included; on deactivation only our own
        // counts.
        m_parts.movement.cancel();
        m_parts.surfaces.applicationActivated(application.processID);
        // The user may have changed the login item elsewhere, so it is read again on return to us.
        if (application.processID == m_desktop.applications.own().processID)
            m_parts.launchAtLogin.refreshLoginItemStatusInBackground();
    });
    connect(applications, &RunningApplications::deactivated, this, [this](const DesktopApplication& application) {
        if (application.processID == m_desktop.applications.own().processID)
            m_parts.movement.cancel();
    });
}

void SessionWatch::watchSession()
{
    // The three signals share this handler; their flag only picks the sentence, and a check
    // follows either way.
    const auto report = [this](bool isBack) {
        m_monitor.checkNow(
            L10n::translate(isBack ? u"会话或显示器已恢复，需要重新核验"_s : u"会话或显示器不可用，已停止在途操作"_s));
    };
    for (const auto signal :
         {&UserSession::activeChanged, &UserSession::screensAwakeChanged, &UserSession::machineAwakeChanged})
        connect(&m_desktop.session, signal, this, report);
}

void SessionWatch::environmentChanged()
{
    m_monitor.checkNow(L10n::translate(u"运行环境已变化，旧快照已作废"_s));
}

LifecycleSnapshot SessionWatch::lifecycleSnapshot() const
{
    // A process id can be used again. If 412 ends and a new process gets 412 between two checks,
    // the id alone would look unchanged, while the token or the bundle identifier can still
    // differ. All three go into one arg() call, so a percent sign inside a value is not taken for
    // a marker.
    QSet<QString> instances;
    for (const RunningApplication& application : RunningApplication::current(m_desktop.applications))
        instances.insert(u"%1:%2:%3"_s.arg(QString::number(application.processID), application.launchToken,
                                           application.bundleIdentifier));
    return {.permissions = PermissionCapabilities::read(m_desktop.permissions),
            .runningInstances = instances,
            .sessionAvailable = m_desktop.session.isAvailable()};
}

} // namespace Pellmora
