#pragma once

#include <PellmoraCore/Appearance/AppearanceColor.h>
#include <PellmoraFoundation/Enumeration.h>

#include <vector>

namespace Pellmora {

enum class MenuBarTintMode { none, solid, gradient };
constexpr auto rawValues(MenuBarTintMode)
{
    return RawValues{"none", "solid", "gradient"};
}

/// The plain rectangle of the whole bar, one segment, or two with a gap between them.
enum class MenuBarShapeMode { none, full, split };
constexpr auto rawValues(MenuBarShapeMode)
{
    return RawValues{"none", "full", "split"};
}

enum class MenuBarEndCap { square, round };
constexpr auto rawValues(MenuBarEndCap)
{
    return RawValues{"square", "round"};
}

enum class MenuBarAppearanceScheme { light, dark };
constexpr auto rawValues(MenuBarAppearanceScheme)
{
    return RawValues{"light", "dark"};
}

/// One complete way to paint the menu bar. A field that cannot be read keeps its default.
struct MenuBarAppearanceStyle {
    static constexpr NumberRange borderWidthRange{0, 6};
    static constexpr double borderWidthStep = 0.5;
    static constexpr std::size_t minimumGradientStops = 2;
    static constexpr std::size_t maximumGradientStops = 8;
    static constexpr double insetPoints = 5;
    static constexpr double splitGapWidth = 120; ///< On a screen without a notch.

    [[nodiscard]] static AppearanceColor defaultSolid();
    [[nodiscard]] static std::vector<AppearanceColorStop> defaultGradient();
    [[nodiscard]] static MenuBarAppearanceStyle defaultDark();
    [[nodiscard]] static double clampedBorderWidth(double points) { return borderWidthRange.clamp(points); }

    /// Two to eight stops, in order of location. Stops that were read always are; an editor's need not be.
    [[nodiscard]] static std::vector<AppearanceColorStop> normalized(std::vector<AppearanceColorStop> stops);

    MenuBarTintMode tintMode = MenuBarTintMode::none;
    AppearanceColor solidColor = defaultSolid();
    std::vector<AppearanceColorStop> gradientStops = defaultGradient();
    bool shadowEnabled = false;
    AppearanceColor shadowColor{.alpha = 0.35};
    Constrained<double, clampedBorderWidth> borderWidth = 0;
    AppearanceColor borderColor{.alpha = 0.3};
    MenuBarShapeMode shapeMode = MenuBarShapeMode::none;
    MenuBarEndCap leadingCap = MenuBarEndCap::round;
    MenuBarEndCap trailingCap = MenuBarEndCap::round;
    bool inset = false;

    [[nodiscard]] bool hasVisibleEffect() const;

    void describe(Json::Fields& fields);
    bool operator==(const MenuBarAppearanceStyle&) const = default;
};

/// How the menu bar is painted in the light and in the dark scheme.
struct MenuBarAppearanceConfiguration {
    bool followsSystemAppearance = true; ///< When false, `light` serves both schemes.
    MenuBarAppearanceStyle light{};
    MenuBarAppearanceStyle dark = MenuBarAppearanceStyle::defaultDark();

    [[nodiscard]] const MenuBarAppearanceStyle& style(MenuBarAppearanceScheme scheme) const;
    [[nodiscard]] bool requiresPanels(MenuBarAppearanceScheme scheme) const;

    void describe(Json::Fields& fields);
    bool operator==(const MenuBarAppearanceConfiguration&) const = default;
};

} // namespace Pellmora
