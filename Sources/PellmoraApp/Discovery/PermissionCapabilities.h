#pragma once

#include <PellmoraDesktop/Session/Permissions.h>

namespace Pellmora {

/// The three permissions that reading and moving menu bar items needs.
struct PermissionCapabilities {
    bool accessibility = false;
    bool eventPosting = false;
    bool eventListening = false;

    /// Never prompts the user.
    [[nodiscard]] static PermissionCapabilities read(const Permissions& permissions)
    {
        return {.accessibility = permissions.isGranted(Permission::accessibility),
                .eventPosting = permissions.isGranted(Permission::eventPosting),
                .eventListening = permissions.isGranted(Permission::eventListening)};
    }

    bool operator==(const PermissionCapabilities&) const = default;
};

} // namespace Pellmora
