#pragma once

#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Installation/LoginItemControlling.h>

namespace Pellmora {

class AppModel;

/// Whether Pellmora opens at login. The user can change that outside the program too, so it is read again now and then.
class LaunchAtLogin {
public:
    explicit LaunchAtLogin(AppModel& model);

    [[nodiscard]] LoginItemStatus loginItemStatus() const { return m_status; }
    void setLaunchAtLogin(bool enabled);
    void refreshLoginItemStatusInBackground();
    void openSystemSettings() { m_loginItem.openSystemSettings(); }

private:
    Task<> readStatus();
    void publish(LoginItemStatus status);

    AppModel& m_model;
    LoginItemControlling& m_loginItem;
    LoginItemStatus m_status = LoginItemStatus::disabled;
    TaskHandle m_reading; ///< Cancelled by whatever makes its answer stale.
    TaskScope m_tasks;
};

} // namespace Pellmora
