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

constexpr auto pollingInterval = 2s;

} // namespace

SessionWatch::SessionWatch(AppModel& model)
    : m_model(model)
    , m_desktop(model.desktop())
    , m_monitor(model.clock(), pollingInterval,
                {.snapshot = [this] { return lifecycleSnapshot(); },
                 .sessionChanged = [&model](bool available) { model.discovery().setSessionAvailable(available); },
                 .permissionsChanged = [&model](PermissionCapabilities granted,
                                                bool) { model.discovery().applyCapabilities(granted); },
                 .environmentChanged = [&model](const QString& reason) { model.discovery().invalidate(reason); }})
{
    watchScreens();
    watchApplications();
    watchSession();
    connect(&model.power(), &PowerState::pollingScaleChanged, this, [this](double scale) { m_monitor.setPace(scale); });
    m_monitor.setPace(model.power().pollingScale());
    m_monitor.start();
}

void SessionWatch::watchScreens()
{
    connect(&m_desktop.screens, &Screens::activeSpaceChanged, this, &SessionWatch::environmentChanged);
    connect(&m_desktop.screens, &Screens::changed, this, [this] {
        environmentChanged();
        m_model.surfaces().applyInactiveHiding();
        m_model.surfaces().showHiddenIfWideScreen();
    });
}

void SessionWatch::watchApplications()
{
    const RunningApplications* applications = &m_desktop.applications;
    // Queued, because the status item that makes a process an application is not on the bar yet, or still is.
    for (const auto signal : {&RunningApplications::launched, &RunningApplications::terminated})
        connect(applications, signal, this, &SessionWatch::environmentChanged, Qt::QueuedConnection);
    connect(applications, &RunningApplications::terminated, this,
            [this] { m_model.movement().applicationTerminated(); });

    connect(applications, &RunningApplications::activated, this, [this](const DesktopApplication& application) {
        m_model.movement().cancel();
        m_model.surfaces().applicationActivated(application.processID);
        if (application.processID == m_desktop.applications.own().processID)
            m_model.launchAtLogin().refreshLoginItemStatusInBackground();
    });
    connect(applications, &RunningApplications::deactivated, this, [this](const DesktopApplication& application) {
        if (application.processID == m_desktop.applications.own().processID)
            m_model.movement().cancel();
    });
}

void SessionWatch::watchSession()
{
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
    QSet<QString> instances;
    for (const RunningApplication& application : RunningApplication::current(m_desktop.applications))
        instances.insert(u"%1:%2:%3"_s.arg(QString::number(application.processID), application.launchToken,
                                           application.bundleIdentifier));
    return {.permissions = PermissionCapabilities::read(m_desktop.permissions),
            .runningInstances = instances,
            .sessionAvailable = m_desktop.session.isAvailable()};
}

} // namespace Pellmora
