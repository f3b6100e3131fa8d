#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QString>
#include <QUuid>

#include <optional>

namespace Pellmora {

/// How a saved layout entry remembers an item across launches, when every run-time handle of the item has changed.
struct ItemIdentity {
    QUuid logicalID; ///< The saved entry's own id.
    QString bundleIdentifier;
    std::optional<QString> stableItemIdentifier{};
    std::optional<QString> itemKey{};

    /// An entry whose item key was derived again stays the same entry.
    [[nodiscard]] bool isSameEntry(const ItemIdentity& other) const;

    /// A copy with another item key.
    [[nodiscard]] ItemIdentity keyed(std::optional<QString> key) const;

    void describe(Json::Fields& fields);
    bool operator==(const ItemIdentity&) const = default;
};

} // namespace Pellmora
