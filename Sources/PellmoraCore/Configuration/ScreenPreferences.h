#pragma once

#include <PellmoraCore/Configuration/NumberRange.h>
#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Json/Forward.h>

namespace Pellmora {

/// The rules that depend on the screens.
struct ScreenPreferences {
    static constexpr NumberRange widthRange{1000, 6000};
    static constexpr double widthStep = 250;
    [[nodiscard]] static double clampedWidth(double points) { return widthRange.clamp(points); }

    bool keepHiddenShownOnWideScreens = false;
    Constrained<double, clampedWidth> wideScreenWidth = 3000;
    bool hideOnInactiveMenuBars = false;

    [[nodiscard]] bool keepsHiddenShown(double screenWidth) const;

    /// Where a width lies in `widthRange`, from 0 to 1.
    [[nodiscard]] static double position(double width);

    void describe(Json::Fields& fields);
    bool operator==(const ScreenPreferences&) const = default;
};

} // namespace Pellmora
