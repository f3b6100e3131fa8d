/*
 * Holds the switches and the hover delay for revealing hidden items, with the range and step of
 * that delay. The constrained field names the clamp as its rule, so the clamp has to be declared
 * before it.
 */
#pragma once

#include <PellmoraCore/Configuration/NumberRange.h>
#include <PellmoraFoundation/Constrained.h>
#include <PellmoraFoundation/Json/Forward.h>

namespace Pellmora {

/// The gestures that reveal hidden items.
struct RevealPreferences {
    static constexpr NumberRange hoverDelayRange{0, 1};
    static constexpr double hoverDelayStep = 0.1;
    [[nodiscard]] static double clampedHoverDelay(double seconds) { return hoverDelayRange.clamp(seconds); }

    bool clickEmptySpace = false;
    bool scroll = false;
    bool hover = false;
    Constrained<double, clampedHoverDelay> hoverDelay = 0.2; ///< Seconds. Also delays a group's members.
    bool autoRehide = true;
    bool shiftClickShowsAll = false;

    // Counts the three triggers only; rehiding, the shift click and the delay reveal nothing by
    // themselves.
    [[nodiscard]] bool hasGesture() const { return clickEmptySpace || scroll || hover; }

    void describe(Json::Fields& fields);
    bool operator==(const RevealPreferences&) const = default;
};

} // namespace Pellmora
