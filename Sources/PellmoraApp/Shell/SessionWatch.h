#pragma once

#include <PellmoraApp/Discovery/LifecycleMonitor.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

#include <QObject>

namespace Pellmora {

class AppModel;

/// Tells the central model of whatever may void its knowledge of the menu bar: screens, workspaces, applications
/// coming and going, sleep, the session and the permissions. It watches for as long as it lives.
class SessionWatch final : public QObject {
public:
    explicit SessionWatch(AppModel& model);

private:
    void watchScreens();
    void watchApplications();
    void watchSession();
    void environmentChanged();
    [[nodiscard]] LifecycleSnapshot lifecycleSnapshot() const;

    AppModel& m_model;
    DesktopFacilities m_desktop;
    LifecycleMonitor m_monitor;
};

} // namespace Pellmora
