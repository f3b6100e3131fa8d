#pragma once

#include <PellmoraFoundation/Literals.h>

#include <algorithm>
#include <chrono>

/// The vocabulary of monotonic time. Wall time is a `QDateTime`.
namespace Pellmora {

using Duration = std::chrono::nanoseconds;
using Instant = std::chrono::time_point<std::chrono::steady_clock, Duration>;

/// A duration from a stored or typed number. Absurd values end at a century, so that sums never overflow.
[[nodiscard]] constexpr Duration fromSeconds(double seconds)
{
    constexpr double century = 100.0 * 365 * 24 * 3600;
    const double bounded = seconds == seconds ? std::clamp(seconds, -century, century) : 0.0;
    return std::chrono::round<Duration>(std::chrono::duration<double>(bounded));
}

[[nodiscard]] constexpr double toSeconds(Duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace Pellmora
