#pragma once

#include <algorithm>
#include <cmath>

namespace Pellmora {

/// The values that a stored number may take, both ends included.
struct NumberRange {
    double lowest;
    double highest;

    /// What is not finite becomes `fallback`.
    [[nodiscard]] double clamp(double value, double fallback) const
    {
        return std::isfinite(value) ? std::clamp(value, lowest, highest) : fallback;
    }

    [[nodiscard]] double clamp(double value) const { return clamp(value, lowest); }
};

} // namespace Pellmora
