#pragma once

#include <PellmoraFoundation/Time.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>
#include <PellmoraPlatform/Discovery/RunningApplication.h>

#include <QMap>

namespace Pellmora {

/// What one scan of the menu bar found, and how far that can be trusted.
struct DiscoverySnapshot {
    QUuid generation{}; ///< New for every snapshot.
    std::uint64_t environmentGeneration = 0; ///< Changes only when the known or the usable items do.
    QDateTime date{};
    bool accessibilityTrusted = false;
    bool permissionRevoked = false; ///< The permission was withdrawn during the scan.
    QList<DiscoveredItem> items{};
    int applicationsInspected = 0;
    int failedQueries = 0;
    bool incomplete = false; ///< `items` may not be the whole menu bar.
    bool cancelled = false;
    Duration elapsed{};
    QMap<QString, int> failureReasons{};
    QList<RunningApplication> unanswered{}; ///< Filled only when `answeredOnly` holds.
    bool answeredOnly = false; ///< Every failure was an application that didn't answer at all.

    bool operator==(const DiscoverySnapshot&) const = default;
};

} // namespace Pellmora
