#pragma once

#include <PellmoraCore/Layout/ObservedItem.h>

#include <QDateTime>
#include <QRectF>

namespace Pellmora {

/// A status item that the scan found.
struct DiscoveredItem {
    QUuid id; ///< The same from scan to scan, for as long as the item's process keeps the item.
    QString application{};
    QString bundleIdentifier{};
    std::int32_t processID = 0;
    QString launchToken{};
    QString title{}; ///< Never empty.
    std::optional<QString> accessibilityIdentifier{};
    std::optional<QRectF> frame{}; ///< In points from the top left of the primary screen.
    bool identifierIsUnique = false; ///< No other item of the application has this identifier.
    QDateTime observedAt{};

    /// False when a relaunch under the same process id couldn't be told apart. Such an item is never moved or clicked.
    [[nodiscard]] bool launchVerified() const { return !launchToken.startsWith(u"pid:"); }

    /// The item as the layout engine knows it, without stable identifier or key.
    [[nodiscard]] ObservedItem observed() const { return {id, processID, launchToken, bundleIdentifier}; }

    bool operator==(const DiscoveredItem&) const = default;
};

} // namespace Pellmora
