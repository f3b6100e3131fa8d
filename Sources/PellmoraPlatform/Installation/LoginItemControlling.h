#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

enum class LoginItemStatus {
    enabled,
    requiresApproval, ///< Registered, but switched off in the desktop's own settings.
    disabled,
};

/// Whether Pellmora opens at login.
class LoginItemControlling {
public:
    virtual ~LoginItemControlling() = default;

    [[nodiscard]] virtual LoginItemStatus status() const = 0;

    /// The same answer, without holding up the main thread.
    virtual Task<LoginItemStatus> readStatus() const { co_return status(); }

    /// Throws the system's refusal.
    virtual void setEnabled(bool enabled) = 0;
    virtual void openSystemSettings() = 0;
};

} // namespace Pellmora
