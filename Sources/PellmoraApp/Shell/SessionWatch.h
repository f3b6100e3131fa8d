#pragma once

#include <PellmoraApp/Discovery/LifecycleMonitor.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

#include <QObject>

namespace Pellmora {

class AppModel;
class Clock;
class DiscoveryModel;
class LaunchAtLogin;
class MenuBarSurfaces;
class MovementModel;
class PowerState;

/// Tells the central model of whatever may void its knowledge of the menu bar: screens, workspaces, applications
/// coming and going, sleep, the session and the permissions. It watches for as long as it lives.
class SessionWatch final : public QObject {
public:
    /// What it tells, and what it watches.
    struct Parts {
        const DesktopFacilities& desktop;
        Clock& clock;
        DiscoveryModel& discovery;
        MenuBarSurfaces& surfaces;
        MovementModel& movement;
        LaunchAtLogin& launchAtLogin;
        const PowerState& power;
    };

    explicit SessionWatch(Parts parts);

    /// The hub's parts that it tells.
    [[nodiscard]] static Parts partsOf(AppModel& model);

private:
    void watchScreens();
    void watchApplications();
    void watchSession();
    void environmentChanged();
    [[nodiscard]] LifecycleSnapshot lifecycleSnapshot() const;

    Parts m_parts;
    DesktopFacilities m_desktop;
    LifecycleMonitor m_monitor;
};

} // namespace Pellmora
