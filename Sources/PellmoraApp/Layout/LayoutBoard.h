#pragma once

#include <PellmoraApp/Layout/BoardTile.h>
#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>

#include <QList>
#include <QMap>

#include <array>
#include <functional>

/// Tells what kind of item a discovered item is, and in which section it stands.
namespace Pellmora::LayoutBoard {

inline constexpr std::array regionsLeftToRight{ItemRegion::alwaysHidden, ItemRegion::hidden, ItemRegion::visible};

/// The items of each section, from left to right. A section without items is missing.
using Sections = QMap<ItemRegion, QList<DiscoveredItem>>;
using Tiles = QMap<ItemRegion, QList<BoardTile>>;
using FrameLookup = std::function<std::optional<QRectF>(const DiscoveredItem&)>;

struct Boundaries {
    QRectF alwaysHidden;
    QRectF hidden;
};

/// A move that is under way, which the editor already shows as done.
struct PendingDrop {
    std::uint32_t window = 0;
    LayoutNodeID anchor; ///< A window or a boundary.
    RelocationSide side = RelocationSide::left;

    bool operator==(const PendingDrop&) const = default;
};

[[nodiscard]] bool isOwn(const DiscoveredItem& item);
/// The logical id of one of our own spacers and groups.
[[nodiscard]] std::optional<QUuid> paletteID(const DiscoveredItem& item);
[[nodiscard]] bool isPalette(const DiscoveredItem& item);
[[nodiscard]] bool isWidget(const DiscoveredItem& item);
/// Ours, but neither a palette item nor a widget.
[[nodiscard]] bool isOwnIcon(const DiscoveredItem& item);
/// One of the system's items at the right end.
[[nodiscard]] bool isPinned(const DiscoveredItem& item);
[[nodiscard]] bool isMovable(const DiscoveredItem& item);
/// False for another manager's divider, and for what is too large or too small to be an item.
[[nodiscard]] bool isOrdinary(const DiscoveredItem& item);

[[nodiscard]] QString displayName(const DiscoveredItem& item);

/// Sorts the ordinary items into the sections. Without boundaries, what is on the screen counts as visible.
[[nodiscard]] Sections mirror(const QList<DiscoveredItem>& items, const FrameLookup& frame,
                              const std::optional<Boundaries>& boundaries);

/// The saved entries of each section in their order, then the running items that stand there unclaimed.
[[nodiscard]] Tiles tiles(const std::vector<LayoutEntry>& entries, const QList<DiscoveredItem>& observed,
                          const QHash<QUuid, QUuid>& boundRuntimeIDs, const FrameLookup& frame);

} // namespace Pellmora::LayoutBoard
