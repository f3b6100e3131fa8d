/*
 * Reads a snapshot's node list: one method reduces it to bare ids in the same left-to-right order,
 * the other finds a node's frame by linear search.
 */
#include <PellmoraCore/Layout/Planning/LayoutSnapshot.h>

#include <algorithm>

namespace Pellmora {

LayoutOrder LayoutSnapshot::order() const
{
    LayoutOrder order;
    order.reserve(nodes.size());
    std::ranges::transform(nodes, std::back_inserter(order), &LayoutNode::id);
    return order;
}

std::optional<QRectF> LayoutSnapshot::frame(const LayoutNodeID& id) const
{
    const auto node = std::ranges::find(nodes, id, &LayoutNode::id);
    return node == nodes.end() ? std::nullopt : std::optional(node->frame);
}

} // namespace Pellmora
