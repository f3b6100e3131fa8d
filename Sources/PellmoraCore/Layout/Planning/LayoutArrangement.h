#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraCore/Layout/ObservedItem.h>
#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>

#include <QRectF>
#include <QSet>

#include <chrono>

namespace Pellmora {

/// A running item and the section it must end up in. In a list, the items of one section stand from left to right.
struct SectionAssignment {
    ObservedItem item;
    ItemRegion region = ItemRegion::visible;

    bool operator==(const SectionAssignment&) const = default;
};

/// One planned move: `target` goes immediately on `side` of `anchor`, and then belongs to `region`.
struct LayoutPlacement {
    QUuid target;
    LayoutNodeID anchor;
    RelocationSide side = RelocationSide::right;
    ItemRegion region = ItemRegion::visible;

    [[nodiscard]] LayoutNodeID node() const { return LayoutNodeID::item(target); }
    [[nodiscard]] LayoutSlot slot() const { return {anchor, side}; }

    bool operator==(const LayoutPlacement&) const = default;
};

/// What an arrangement needs to make room first, when the items to be shown are wider than the bar.
struct LayoutOverflow {
    LayoutItemReference barEnd; ///< The leftmost pinned item, where the arranged part of the bar ends.
    std::optional<LayoutItemReference> entry{}; ///< The Pellmora icon, unless it is hidden.

    bool operator==(const LayoutOverflow&) const = default;
};

/// Plans the fewest moves that turn the live order of the menu bar into the wanted one.
namespace LayoutArrangement {

/// With more crossings than this, an overflowing bar has its visible section emptied before the moves begin.
inline constexpr int overflowCrossings = 30;
inline constexpr std::chrono::milliseconds overflowSettle{200};

/// The placements that describe the wanted layout. Each section grows outwards from a boundary, so that every anchor
/// is placed before the item that leans on it.
[[nodiscard]] QList<LayoutPlacement> chain(const QList<SectionAssignment>& assignments);

/// The targets and both boundaries. Any other node may stand anywhere without making a placement fail.
[[nodiscard]] QSet<LayoutNodeID> managed(const QList<LayoutPlacement>& placements);

/// Whether the target stands on the right side of its anchor with no managed node between them.
[[nodiscard]] bool holds(const LayoutPlacement& placement, const LayoutOrder& order, const QSet<LayoutNodeID>& managed);

/// Whether the node stands in the slot with nothing at all between it and the anchor.
[[nodiscard]] bool standsIn(const LayoutNodeID& node, const LayoutSlot& slot, const LayoutOrder& order);

/// The placements that do not hold; none when the bar is arranged.
[[nodiscard]] QList<LayoutPlacement> pending(const QList<LayoutPlacement>& placements, const LayoutOrder& order,
                                             const QSet<LayoutNodeID>& managed);

/// The placements to perform. In each section, the largest group of items already in the wanted order stays put.
[[nodiscard]] QList<LayoutPlacement> plan(const QList<LayoutPlacement>& placements, const LayoutOrder& order);

/// How many placements take their item into or out of the shown part of the bar.
[[nodiscard]] int crossings(const QList<LayoutPlacement>& placements, const LayoutOrder& order);

/// The section that an item or window stands in; none when it, or a boundary, is not on the bar.
[[nodiscard]] std::optional<ItemRegion> region(const LayoutNodeID& node, const LayoutOrder& order);

/// The section that an item lands in when it is put on `side` of `anchor`.
[[nodiscard]] std::optional<ItemRegion> region(RelocationSide side, const LayoutNodeID& anchor,
                                               const LayoutOrder& order);

/// The section that a frame lies in, given the frames of the boundaries; none when it overlaps one of them.
[[nodiscard]] std::optional<ItemRegion> section(const QRectF& frame, const QRectF& alwaysHidden, const QRectF& hidden);

/// Where to put an item so that it regains the place it had in `originalOrder`.
[[nodiscard]] std::optional<LayoutSlot> returnPlacement(QUuid runtimeID, const LayoutOrder& originalOrder);

} // namespace LayoutArrangement

} // namespace Pellmora
