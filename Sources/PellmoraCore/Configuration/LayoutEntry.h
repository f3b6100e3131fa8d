#pragma once

#include <PellmoraCore/Layout/ItemIdentity.h>
#include <PellmoraCore/Palette/PaletteItem.h>

namespace Pellmora {

/// One item of the saved layout. Among the entries of one region, list order is the order on the bar.
struct LayoutEntry {
    ItemIdentity identity;
    ItemRegion region = ItemRegion::visible;
    std::optional<QString> displayName{};
    std::optional<PaletteItem> palette{}; ///< Present for Pellmora's own spacers and groups.

    void describe(Json::Fields& fields);
    bool operator==(const LayoutEntry&) const = default;
};

struct PaletteGroupEntry {
    LayoutEntry entry;
    PaletteItem::Group group;
};

[[nodiscard]] std::vector<PaletteGroupEntry> paletteGroups(const std::vector<LayoutEntry>& entries);

/// The logical id of the first group that holds the item.
[[nodiscard]] std::optional<QUuid> groupContaining(const std::vector<LayoutEntry>& entries, const KeyedItem& item);

} // namespace Pellmora
