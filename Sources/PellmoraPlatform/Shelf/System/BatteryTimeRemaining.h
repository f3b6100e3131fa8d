#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <QDBusConnection>

#include <optional>

/// How long the computer's batteries last, as UPower estimates it.
namespace Pellmora::BatteryTimeRemaining {

/// Whole minutes, rounded; none without UPower, on mains power, or before it has an estimate.
[[nodiscard]] Task<std::optional<int>> read(QDBusConnection systemBus);

/// Minutes from UPower's estimate in seconds, which is 0 while it has none.
[[nodiscard]] std::optional<int> minutesOf(qint64 seconds);

} // namespace Pellmora::BatteryTimeRemaining
