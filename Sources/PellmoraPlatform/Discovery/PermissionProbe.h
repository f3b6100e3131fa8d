#pragma once

#include <PellmoraDesktop/Session/Permissions.h>

namespace Pellmora {

/// Checks and asks for the permissions that reading and moving menu bar items needs.
class PermissionProbe {
public:
    explicit PermissionProbe(Permissions& permissions)
        : m_permissions(permissions)
    {
    }

    [[nodiscard]] bool accessibilityTrusted() const { return m_permissions.isGranted(Permission::accessibility); }
    void requestAccessibility() const { m_permissions.request(Permission::accessibility); }
    void openAccessibilitySettings() const { m_permissions.openSettings(Permission::accessibility); }
    void openInputMonitoringSettings() const { m_permissions.openSettings(Permission::eventListening); }

private:
    Permissions& m_permissions;
};

} // namespace Pellmora
