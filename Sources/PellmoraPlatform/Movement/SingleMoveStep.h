#pragma once

#include <PellmoraCore/Layout/ObservedItem.h>

#include <QRectF>

namespace Pellmora {

namespace SingleMoveGeometry {

/// Whether two frames stand side by side in one row, with next to no gap or overlap.
[[nodiscard]] bool isAdjacent(const QRectF& first, const QRectF& second);

} // namespace SingleMoveGeometry

/// One move of an item to the other side of its neighbour, with all that was true when it was planned.
struct SingleMoveStep {
    ObservedItem target{};
    ObservedItem neighbor{};
    std::uint64_t generation = 0; ///< Of discovery's registry.
    QRectF originalTarget{};
    QRectF originalNeighbor{};
    QString screenSignature{};
    bool targetOnLeft = false; ///< Once the step has landed.
    bool restoring = false; ///< The step undoes the forward one.

    /// Whether the frames are adjacent, and as large and as high up as they were.
    [[nodiscard]] bool keepsShape(const QRectF& targetFrame, const QRectF& neighborFrame) const;
    /// Whether they also fill the same stretch of the bar, in either order.
    [[nodiscard]] bool keepsSlot(const QRectF& targetFrame, const QRectF& neighborFrame) const;
    /// Whether they also stand in the order that the step aims for.
    [[nodiscard]] bool matches(const QRectF& targetFrame, const QRectF& neighborFrame) const;

    bool operator==(const SingleMoveStep&) const = default;
};

} // namespace Pellmora
