#pragma once

#include <PellmoraCore/Configuration/AdvancedPreferences.h>
#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>

#include <QList>
#include <QUuid>

#include <optional>
#include <variant>

/// When revealed items would run off the screen or behind the notch, shown items make room for the time of the reveal:
/// they go to the always-hidden section and come back afterwards. These rules compute the moves; they make none.
namespace Pellmora::ShownItemsSwap {

struct Node {
    QUuid id;
    double minX = 0;
    bool movable = false;
    bool anchorable = false; ///< A neighbour may be put back beside it.
    bool isOwnIcon = false;

    bool operator==(const Node&) const = default;
};

struct Item {
    QUuid id;
    bool operator==(const Item&) const = default;
};
struct AlwaysBoundary {
    bool operator==(const AlwaysBoundary&) const = default;
};
struct HiddenBoundary {
    bool operator==(const HiddenBoundary&) const = default;
};
using Anchor = std::variant<Item, AlwaysBoundary, HiddenBoundary>;

/// One move: put the item `id` on that side of the anchor.
struct Step {
    QUuid id;
    Anchor anchor;
    RelocationSide side = RelocationSide::left;

    bool operator==(const Step&) const = default;
};

[[nodiscard]] bool needsRoom(HideShownItemsMode mode, std::optional<double> revealedMinX, double screenMinX,
                             std::optional<double> notchMaxX);
/// The items to swap out, left to right.
[[nodiscard]] QList<QUuid> candidates(QList<Node> shown, bool keepRightOfIcon);
[[nodiscard]] QList<Step> swapSteps(const QList<QUuid>& ids);
/// `original` holds the shown items as they stood before the swap.
[[nodiscard]] QList<Step> restoreSteps(QList<Node> original, const QList<QUuid>& swapped);

} // namespace Pellmora::ShownItemsSwap
