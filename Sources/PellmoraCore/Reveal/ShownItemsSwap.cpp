/*
 * Computes when shown items must make room, which of them go, and the ordered moves there and
 * back. `candidates()` yields ids from left to right, `swapSteps()` chains them in that order, and
 * `restoreSteps()` rebuilds the old order from positions recorded before the swap. Steps anchor to
 * items moved by earlier steps, so they have to be carried out in sequence.
 */
#include <PellmoraCore/Reveal/ShownItemsSwap.h>

#include <algorithm>
#include <cmath>

namespace Pellmora::ShownItemsSwap {

bool needsRoom(HideShownItemsMode mode, std::optional<double> revealedMinX, double screenMinX,
               std::optional<double> notchMaxX)
{
    if (mode != HideShownItemsMode::whenNoRoom)
        return mode == HideShownItemsMode::always;
    // An unknown position is no proof of a lack of room, so nothing is swapped.
    if (!revealedMinX || !std::isfinite(*revealedMinX))
        return false;
    return *revealedMinX < screenMinX || (notchMaxX && *revealedMinX < *notchMaxX);
}

QList<QUuid> candidates(QList<Node> shown, bool keepRightOfIcon)
{
    std::ranges::stable_sort(shown, {}, &Node::minX);
    // The search must follow the sorting, which moves the nodes about. If no icon is found, every
    // movable item is a candidate.
    const auto icon = keepRightOfIcon ? std::ranges::find_if(shown, &Node::isOwnIcon) : shown.end();
    QList<QUuid> ids;
    for (const Node& node : shown) {
        if (node.movable && (icon == shown.end() || node.minX < icon->minX))
            ids.append(node.id);
    }
    return ids;
}

QList<Step> swapSteps(const QList<QUuid>& ids)
{
    QList<Step> steps;
    for (const QUuid& id : ids) {
        // For [A, B, C], A goes left of the boundary, B right of A and C right of B, which keeps
        // their order.
        steps.append(steps.empty() ? Step{id, AlwaysBoundary{}, RelocationSide::left}
                                   : Step{id, Item{steps.back().id}, RelocationSide::right});
    }
    return steps;
}

QList<Step> restoreSteps(QList<Node> original, const QList<QUuid>& swapped)
{
    std::ranges::stable_sort(original, {}, &Node::minX);
    const auto wasSwapped = [&](const Node& node) { return std::ranges::find(swapped, node.id) != swapped.end(); };
    const auto stepBack = [&](auto node) -> Step {
        if (node != original.begin()) {
            // Steps run left to right, so the left neighbour is back in place even if it was swapped too.
            if (const auto left = std::prev(node); left->anchorable)
                return {node->id, Item{left->id}, RelocationSide::right};
            // Swapped items further right are not back yet, so the search skips them. If A and B
            // of [A, B, C] were swapped and A can't be an anchor, B goes left of C.
            const auto right = std::find_if_not(node, original.end(), wasSwapped);
            if (right != original.end() && right->anchorable)
                return {node->id, Item{right->id}, RelocationSide::left};
        }
        // The leftmost item has no left neighbour and starts the row at the boundary. Items with
        // no usable neighbour on either side end up here as well.
        return {node->id, HiddenBoundary{}, RelocationSide::right};
    };

    QList<Step> steps;
    for (auto node = original.begin(); node != original.end(); ++node) {
        if (wasSwapped(*node))
            steps.append(stepBack(node));
    }
    return steps;
}

} // namespace Pellmora::ShownItemsSwap
