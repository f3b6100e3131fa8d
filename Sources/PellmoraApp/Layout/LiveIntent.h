#pragma once

#include <PellmoraApp/Layout/LayoutBoard.h>

/// Turns what the menu bar shows into saved entries.
namespace Pellmora::LiveIntent {

inline constexpr qsizetype displayNameLimit = 160;

/// An entry that was made for a running item that had none.
struct Added {
    QUuid logicalID;
    DiscoveredItem item;
};

struct Result {
    std::vector<LayoutEntry> entries{};
    QList<Added> added{};
};

[[nodiscard]] LayoutEntry newEntry(const DiscoveredItem& item, ItemRegion region, std::optional<QString> itemKey);

/// The entries from left to right. `bindings` leads from logical to run-time ids, `keys` from those to item keys.
[[nodiscard]] Result liveIntent(const LayoutBoard::Sections& mirror, const std::vector<LayoutEntry>& existing,
                                const QHash<QUuid, QUuid>& bindings, const QHash<QUuid, QString>& keys);

/// Puts the saved entries of items that can't be seen now back beside their old neighbours.
[[nodiscard]] std::vector<LayoutEntry> keepingUnseen(const std::vector<LayoutEntry>& live,
                                                     const std::vector<LayoutEntry>& existing);

} // namespace Pellmora::LiveIntent
