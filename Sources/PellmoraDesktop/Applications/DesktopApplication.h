#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace Pellmora {

enum class ActivationPolicy {
    regular, ///< Has windows in the task bar and may own the application menu.
    accessory, ///< Lives in the menu bar only.
};

/// One launch of an application.
struct DesktopApplication {
    std::int32_t processID = 0;
    QString bundleIdentifier{}; ///< Never empty, and the same at every launch.
    QString name{};
    QString iconName{}; ///< For `applicationIcon()`; empty without a desktop entry.

    /// Tells this launch from a later one with the same process id; "pid:" and the id when its start is unknown.
    QString launchToken{};
    QDateTime launchDate{}; ///< Invalid when unknown.
    ActivationPolicy activationPolicy = ActivationPolicy::accessory;

    bool operator==(const DesktopApplication&) const = default;
};

} // namespace Pellmora
