/*
 * Defines a colour and a gradient stop whose numbers are held within 0 to 1 by the clamp function
 * in their types, so 1.4 becomes 1. Both are plain aggregates, compared field by field and stored
 * through `describe`.
 */
#pragma once

#include <PellmoraCore/Configuration/NumberRange.h>
#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Json/Forward.h>

namespace Pellmora {

/// A stored colour. Every component lies between 0 and 1.
struct AppearanceColor {
    static constexpr NumberRange componentRange{0, 1};
    [[nodiscard]] static double clampedComponent(double value) { return componentRange.clamp(value); }
    [[nodiscard]] static double clampedAlpha(double value) { return componentRange.clamp(value, 1); }

    // Keep this order: `defaultSolid()` and others fill the fields by position, as red, green,
    // blue, alpha.
    Constrained<double, clampedComponent> red = 0;
    Constrained<double, clampedComponent> green = 0;
    Constrained<double, clampedComponent> blue = 0;
    Constrained<double, clampedAlpha> alpha = 1;

    void describe(Json::Fields& fields);
    bool operator==(const AppearanceColor&) const = default;
};

struct AppearanceColorStop {
    AppearanceColor color{};
    Constrained<double, AppearanceColor::clampedComponent> location = 0; ///< From the bar's left end to its right.

    void describe(Json::Fields& fields);
    bool operator==(const AppearanceColorStop&) const = default;
};

} // namespace Pellmora
