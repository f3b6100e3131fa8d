/*
 * Works out where menu bar items should stand and which must move to get there. chain turns
 * section assignments into placements, each anchored on a boundary or on the item placed before
 * it. plan picks the moves for a given order, while holds and pending tell which placements an
 * order already meets. The other functions name the section of a node, slot or frame, or the way
 * back to an item's old place. No state is kept between calls.
 */
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Pellmora::LayoutArrangement {

namespace {

// Must equal what a LayoutOrder's own indexOf gives for a missing node, since regionAmong and
// holdsAmong accept either kind of lookup.
constexpr qsizetype absent = -1;

/// Answers `indexOf` as the order itself does, but in constant time, for the functions that look up every item.
class IndexedOrder {
public:
    explicit IndexedOrder(const LayoutOrder& order)
    {
        m_positions.reserve(order.size());
        for (auto index = order.size(); index-- > 0;) // Backwards, so that a node's first place is the one kept.
            m_positions.insert(order[index], index);
    }

    [[nodiscard]] qsizetype indexOf(const LayoutNodeID& node) const { return m_positions.value(node, absent); }

private:
    QHash<LayoutNodeID, qsizetype> m_positions;
};

std::optional<ItemRegion> regionAmong(const auto& positions, const LayoutNodeID& node)
{
    if (!node.runtimeID() && !node.windowNumber())
        return std::nullopt;
    const qsizetype index = positions.indexOf(node);
    // Boundaries that were dragged past each other still split the bar at the left and at the right one.
    const auto [low, high] = std::minmax(
        {positions.indexOf(LayoutNodeID::alwaysBoundary()), positions.indexOf(LayoutNodeID::hiddenBoundary())});
    // The lower position is absent if either boundary is missing, so one test covers both.
    if (index == absent || low == absent)
        return std::nullopt;
    // With the boundaries at 2 and 5, position 1 is always hidden, 4 hidden and 6 visible.
    if (index < low)
        return ItemRegion::alwaysHidden;
    return index < high ? ItemRegion::hidden : ItemRegion::visible;
}

// Nodes outside the managed set may stand between anchor and item without breaking the placement.
// For A x B, "B right of A" holds unless x is managed.
bool holdsAmong(const auto& positions, const LayoutPlacement& placement, const LayoutOrder& order,
                const QSet<LayoutNodeID>& managed)
{
    qsizetype left = positions.indexOf(placement.anchor);
    qsizetype right = positions.indexOf(placement.node());
    if (placement.side == RelocationSide::left)
        std::swap(left, right);
    // A missing right-hand node fails left < right too, so the iterators below are formed only
    // from valid positions.
    return left != absent && left < right
           && std::none_of(
               order.begin() + left + 1, order.begin() + right,
               [&](const LayoutNodeID& between) { return managed.contains(between); });
}

struct KeyedID {
    QUuid id;
    qsizetype key = 0;
};

/// One longest run with strictly rising keys, found by patience sorting.
QSet<QUuid> longestIncreasing(const QList<KeyedID>& elements)
{
    // The keys of these ends rise strictly, which the binary search relies on. Keys 3, 1, 2 go as
    // follows: 3 starts a run, 1 replaces it as the better end of length 1, and 2 extends that,
    // leaving the run 1, 2.
    std::vector<qsizetype> runEnds; // At n, the element that ends the best run of length n + 1.
    QList<qsizetype> predecessors(elements.size(), absent);
    for (qsizetype index = 0; index < elements.size(); ++index) {
        // Finds the first end whose key isn't smaller, so an equal key replaces an end and never
        // lengthens a run.
        const auto place = std::ranges::lower_bound(runEnds, elements[index].key, {},
                                                    [&](qsizetype end) { return elements[end].key; });
        if (place != runEnds.begin())
            predecessors[index] = *std::prev(place);
        if (place == runEnds.end())
            runEnds.push_back(index);
        else
            *place = index;
    }

    QSet<QUuid> run;
    // Only the last element of the longest run is known here; the rest is found by following
    // predecessors back.
    for (auto index = runEnds.empty() ? absent : runEnds.back(); index != absent; index = predecessors[index])
        run.insert(elements[index].id);
    return run;
}

// Finds the items of a section that can be left alone: those already in it, cut down to the
// longest run in chain order. Items that are missing or in another section never qualify, so they
// are always moved.
QSet<QUuid> stayingIn(ItemRegion section, const QList<LayoutPlacement>& placements, const IndexedOrder& positions)
{
    QList<KeyedID> residents;
    for (const auto& placement : placements) {
        if (placement.region != section || regionAmong(positions, placement.node()) != section)
            continue;
        // A chain that grows leftwards is in order when its positions fall.
        const auto position = positions.indexOf(placement.node());
        // For always hidden items A, B at positions 0 and 1, the chain lists B first; the keys -1
        // and 0 rise, so both stay.
        residents.append({placement.target, placement.side == RelocationSide::right ? position : -position});
    }
    return longestIncreasing(residents);
}

} // namespace

// Placements must be carried out in the order returned, as each may be anchored on the one before.
// Visible A, B become "A right of the hidden boundary, B right of A".
QList<LayoutPlacement> chain(const QList<SectionAssignment>& assignments)
{
    QList<LayoutPlacement> placements;
    placements.reserve(assignments.size());
    const auto grow = [&](ItemRegion section, RelocationSide side, LayoutNodeID anchor, auto first, auto last) {
        for (auto assignment = first; assignment != last; ++assignment) {
            if (assignment->region != section)
                continue;
            placements.append({assignment->item.runtimeID, anchor, side, section});
            anchor = placements.last().node();
        }
    };
    using enum ItemRegion;
    using enum RelocationSide;
    grow(visible, right, LayoutNodeID::hiddenBoundary(), assignments.begin(), assignments.end());
    grow(hidden, right, LayoutNodeID::alwaysBoundary(), assignments.begin(), assignments.end());
    // Walked backwards because this chain grows away from its boundary to the left: for C, D it
    // places D beside the boundary, then C left of D.
    grow(alwaysHidden, left, LayoutNodeID::alwaysBoundary(), assignments.rbegin(), assignments.rend());
    return placements;
}

// The boundaries are always included, so a placement can't hold across one of them.
QSet<LayoutNodeID> managed(const QList<LayoutPlacement>& placements)
{
    QSet nodes{LayoutNodeID::alwaysBoundary(), LayoutNodeID::hiddenBoundary()};
    nodes.reserve(nodes.size() + placements.size());
    for (const auto& placement : placements)
        nodes.insert(placement.node());
    return nodes;
}

bool holds(const LayoutPlacement& placement, const LayoutOrder& order, const QSet<LayoutNodeID>& managed)
{
    return holdsAmong(order, placement, order, managed);
}

// Stricter than holds: no node at all may stand between. Without the test for an absent anchor, -1
// + 1 would match the first node of the order.
bool standsIn(const LayoutNodeID& node, const LayoutSlot& slot, const LayoutOrder& order)
{
    const auto index = order.indexOf(node);
    const auto anchor = order.indexOf(slot.anchor);
    return index != absent && anchor != absent && index == anchor + (slot.side == RelocationSide::right ? 1 : -1);
}

QList<LayoutPlacement> pending(const QList<LayoutPlacement>& placements, const LayoutOrder& order,
                               const QSet<LayoutNodeID>& managed)
{
    const IndexedOrder positions(order);
    auto open = placements;
    open.removeIf([&](const LayoutPlacement& placement) { return holdsAmong(positions, placement, order, managed); });
    return open;
}

// Returns fewer moves than pending may, since an item out of place can be put right by moving
// others. If B, C, A stand where A, B, C is wanted, pending lists A and B, but only A is moved
// here. Chain order is kept, so an anchor that moves does so before the items placed against it.
QList<LayoutPlacement> plan(const QList<LayoutPlacement>& placements, const LayoutOrder& order)
{
    const IndexedOrder positions(order);
    QSet<QUuid> staying;
    for (const auto section : {ItemRegion::visible, ItemRegion::hidden, ItemRegion::alwaysHidden})
        staying.unite(stayingIn(section, placements, positions));

    auto moves = placements;
    moves.removeIf([&](const LayoutPlacement& placement) { return staying.contains(placement.target); });
    return moves;
}

int crossings(const QList<LayoutPlacement>& placements, const LayoutOrder& order)
{
    const IndexedOrder positions(order);
    return static_cast<int>(std::ranges::count_if(placements, [&](const LayoutPlacement& placement) {
        using enum ItemRegion;
        const auto current = regionAmong(positions, placement.node());
        // Moves from always hidden to hidden aren't counted. An item with no known section counts
        // only when it is bound for the visible one.
        return current != placement.region && (current == visible || current == hidden || placement.region == visible);
    }));
}

std::optional<ItemRegion> region(const LayoutNodeID& node, const LayoutOrder& order)
{
    return regionAmong(order, node);
}

// The side matters only at a boundary, where it decides the section without consulting the order.
// A slot beside any other node lies in that node's section.
std::optional<ItemRegion> region(RelocationSide side, const LayoutNodeID& anchor, const LayoutOrder& order)
{
    if (anchor == LayoutNodeID::hiddenBoundary())
        return side == RelocationSide::left ? ItemRegion::hidden : ItemRegion::visible;
    if (anchor == LayoutNodeID::alwaysBoundary())
        return side == RelocationSide::left ? ItemRegion::alwaysHidden : ItemRegion::hidden;
    return region(anchor, order);
}

// Touching edges count as clear, but a frame that overlaps a boundary has no section. With
// boundaries at 100 to 110 and 200 to 210, a frame from 110 to 200 is hidden and one from 205 to
// 230 gives nothing.
std::optional<ItemRegion> section(const QRectF& frame, const QRectF& alwaysHidden, const QRectF& hidden)
{
    // Written as a negation so that a NaN width is refused as well.
    if (!(frame.width() > 0) || !std::isfinite(frame.left()) || !std::isfinite(frame.right()))
        return std::nullopt;
    if (frame.right() <= alwaysHidden.left())
        return ItemRegion::alwaysHidden;
    if (frame.right() <= hidden.left() && frame.left() >= alwaysHidden.right())
        return ItemRegion::hidden;
    if (frame.left() >= hidden.right())
        return ItemRegion::visible;
    return std::nullopt;
}

// Names the old place by the left neighbour, or by the right one for the first node. From A, B, C,
// item B goes back right of A, and A left of B. A lone item has no neighbour, so no slot.
std::optional<LayoutSlot> returnPlacement(QUuid runtimeID, const LayoutOrder& originalOrder)
{
    const auto index = originalOrder.indexOf(LayoutNodeID::item(runtimeID));
    if (index == absent || originalOrder.size() < 2)
        return std::nullopt;
    if (index == 0)
        return LayoutSlot{originalOrder[1], RelocationSide::left};
    return LayoutSlot{originalOrder[index - 1], RelocationSide::right};
}

} // namespace Pellmora::LayoutArrangement
