#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <optional>

/// Which message the battery and the headphone activities show.
namespace Pellmora {

enum class ShelfBatteryAlert { charging, unplugged, low };
constexpr auto rawValues(ShelfBatteryAlert)
{
    return RawValues{"charging", "unplugged", "low"};
}

struct ShelfHeadphoneAlert {
    enum class Component { left, right, charge, main };

    /// None means the headphones just connected; otherwise the component that runs low, and its level.
    std::optional<Component> lowComponent{};
    int percent = 0;

    [[nodiscard]] static ShelfHeadphoneAlert connected() { return {}; }
    [[nodiscard]] static ShelfHeadphoneAlert lowBattery(Component component, int percent)
    {
        return {.lowComponent = component, .percent = percent};
    }
    [[nodiscard]] bool isConnected() const { return !lowComponent; }

    friend bool operator==(const ShelfHeadphoneAlert& a, const ShelfHeadphoneAlert& b)
    {
        return a.lowComponent == b.lowComponent && (a.isConnected() || a.percent == b.percent);
    }
};

constexpr auto rawValues(ShelfHeadphoneAlert::Component)
{
    return RawValues{"left", "right", "charge", "main"};
}

} // namespace Pellmora
