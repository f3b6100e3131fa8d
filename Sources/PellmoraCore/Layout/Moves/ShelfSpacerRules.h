#pragma once

#include <PellmoraCore/Layout/Moves/LayoutResult.h>
#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>
#include <PellmoraCore/Layout/Planning/LayoutSnapshot.h>
#include <PellmoraFoundation/EnumeratedError.h>

namespace Pellmora {

enum class ShelfSpacerDisposition { unneeded, reserved, unavailable };

struct ShelfSpacerResult {
    LayoutResult layout{};
    ShelfSpacerDisposition disposition = ShelfSpacerDisposition::unavailable;

    bool operator==(const ShelfSpacerResult&) const = default;
};

enum class ShelfSpacerFailure { driverUnavailable, unavailable, windowUnavailable };

constexpr auto rawValues(ShelfSpacerFailure)
{
    return RawValues{
        "当前布局驱动不支持刘海栏专用避让。",
        "刘海栏避让暂不可用，未移动菜单栏。",
        "无法唯一确认刘海栏专用间隔项窗口，未移动菜单栏。",
    };
}

/// The shelf covers a zone of the menu bar. A blank status item as wide as the zone, the shelf spacer, takes the place
/// of the items that would lie under it and so pushes them clear. These rules say where the spacer must go.
namespace ShelfSpacerRules {

inline constexpr double adjacencyTolerance = 8;

struct Plan {
    enum class Kind {
        place, ///< Move the spacer to the immediate right of `item`.
        unneeded, ///< No item would lie under the zone.
        reserved, ///< The spacer stands where it is needed already.
        unavailable, ///< No safe plan can be made.
    };

    Kind kind = Kind::unavailable;
    QUuid item{};

    bool operator==(const Plan&) const = default;
};

[[nodiscard]] bool validZone(const QRectF& zone);
[[nodiscard]] Plan plan(const LayoutSnapshot& snapshot, const QRectF& zone);
/// The slot that the spacer stands in, named by a neighbour that can be found again.
[[nodiscard]] std::optional<LayoutSlot> returnAnchor(const LayoutOrder& order);

[[nodiscard]] bool overlapsZone(const QRectF& frame, const QRectF& zone);
[[nodiscard]] bool isBeside(const QRectF& frame, const QRectF& anchor);
/// Whether the spacer is the next node after this one.
[[nodiscard]] bool immediatelyRight(const LayoutNodeID& node, const LayoutOrder& order);

} // namespace ShelfSpacerRules

} // namespace Pellmora
