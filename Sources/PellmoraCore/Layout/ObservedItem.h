#pragma once

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace Pellmora {

/// An item as it runs now. Never stored.
struct ObservedItem {
    QUuid runtimeID; ///< Valid while the item's process runs.
    std::int32_t processID = 0;
    QString processLaunchID; ///< Tells one launch of the process from another.
    QString bundleIdentifier;
    std::optional<QString> stableItemIdentifier{};
    std::optional<QString> itemKey{};

    bool operator==(const ObservedItem&) const = default;
};

} // namespace Pellmora
