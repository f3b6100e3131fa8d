#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// The room between all status items.
enum class MenuBarSpacing { system, small, smaller, none };
constexpr auto rawValues(MenuBarSpacing)
{
    return RawValues{"system", "small", "smaller", "none"};
}

/// Nothing for the bar's own spacing.
[[nodiscard]] constexpr std::optional<int> points(MenuBarSpacing spacing)
{
    constexpr std::array<std::optional<int>, 4> table{std::nullopt, 8, 4, 0};
    return table[std::to_underlying(spacing)];
}

/// The choice that has these points, if there is one.
[[nodiscard]] constexpr std::optional<MenuBarSpacing> menuBarSpacingWithPoints(std::optional<int> wanted)
{
    for (const MenuBarSpacing spacing : allCases<MenuBarSpacing>()) {
        if (points(spacing) == wanted)
            return spacing;
    }
    return std::nullopt;
}

} // namespace Pellmora
