#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Installation/LoginItemControlling.h>

namespace Pellmora {

class AppDocument;

/// Whether Pellmora opens at login. The user can change that outside the program too, so it is read again now and then.
class LaunchAtLogin {
public:
    struct Hooks {
        /// Tells the program that the status changed.
        Hook<void()> announceChange;
    };

    LaunchAtLogin(AppDocument& document, LoginItemControlling& loginItem, Hooks hooks);

    [[nodiscard]] LoginItemStatus loginItemStatus() const { return m_status; }
    void setLaunchAtLogin(bool enabled);
    void refreshLoginItemStatusInBackground();
    void openSystemSettings() { m_loginItem.openSystemSettings(); }

private:
    Task<> readStatus();
    void publish(LoginItemStatus status);

    AppDocument& m_document;
    Hooks m_hooks;
    LoginItemControlling& m_loginItem;
    LoginItemStatus m_status = LoginItemStatus::disabled;
    TaskHandle m_reading; ///< Cancelled by whatever makes its answer stale.
    TaskScope m_tasks;
};

} // namespace Pellmora
