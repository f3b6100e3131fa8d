/*
 * Groups the extras, with every switch but the one for gestures off by default, into one
 * comparable record that `describe` maps to JSON.
 */
#pragma once

#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraCore/Shelf/ShelfChoices.h>
#include <PellmoraFoundation/Snapped.h>

#include <vector>

namespace Pellmora {

/// The settings of the shelf's smaller features.
struct ShelfExtraPreferences {
    /// In minutes.
    static constexpr std::array<qint64, 4> focusDurations{15, 25, 45, 60};
    // Moves a number to the nearest allowed length, so 50 becomes 45. `focusMinutes` takes this
    // function as its constraint, and its default is itself one of the lengths.
    static constexpr auto focusDuration = snappedTo<focusDurations, 25>;

    bool gesturesEnabled = true;
    bool deviceUseIndicatorEnabled = false;
    Constrained<qint64, focusDuration> focusMinutes = 25;
    bool agentApprovalsEnabled = false;
    std::vector<KeyedItem> watchedItems{};
    bool autoTrayDownloads = false;
    bool autoTrayScreenshots = false;
    bool lyricsEnabled = false;
    bool companionEnabled = false;
    ShelfCompanionKind companionKind = ShelfCompanionKind::mochi;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfExtraPreferences&) const = default;
};

} // namespace Pellmora
