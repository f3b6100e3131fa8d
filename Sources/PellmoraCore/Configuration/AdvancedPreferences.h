#pragma once

#include <PellmoraCore/Configuration/NumberRange.h>
#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

namespace Pellmora {

/// When shown items make way for the hidden ones that an expansion brings in.
enum class HideShownItemsMode { whenNoRoom, always, never };
constexpr auto rawValues(HideShownItemsMode)
{
    return RawValues{"whenNoRoom", "always", "never"};
}

/// What the advanced settings page edits.
struct AdvancedPreferences {
    static constexpr NumberRange temporaryShowRange{1, 30};
    static constexpr double temporaryShowStep = 1;
    [[nodiscard]] static double clampedDuration(double seconds)
    {
        return std::round(temporaryShowRange.clamp(seconds));
    }

    bool hidesApplicationMenus = true;
    bool indexing = true; ///< The menu bar is read again when items come and go.
    HideShownItemsMode hideShownItems = HideShownItemsMode::never;
    bool keepsShownItemsRightOfIcon = false;
    bool reducesEnergyOnBattery = false;
    Constrained<double, clampedDuration> temporaryShowDuration = 15; ///< Whole seconds.
    bool hidesNotifications = false;
    bool suppressesClicksDuringMoves = true;
    bool disablesPausing = true; ///< When false, automatic work pauses while the system is busy.
    bool showsAllSectionsWhenCommandDragging = true;

    /// The factor for every polling interval.
    [[nodiscard]] double pollingScale(bool onBattery) const { return onBattery && reducesEnergyOnBattery ? 2 : 1; }

    void describe(Json::Fields& fields);
    bool operator==(const AdvancedPreferences&) const = default;
};

} // namespace Pellmora
