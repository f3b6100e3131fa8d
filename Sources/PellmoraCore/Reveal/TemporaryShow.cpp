/*
 * Picks the spot where an item is shown and, later, the move that takes it back. The choice goes
 * through its options in a fixed order and stops at the first that applies. The way back is looked
 * for in the item's old row, and a section boundary serves when no neighbour does.
 */
#include <PellmoraCore/Reveal/TemporaryShow.h>

#include <algorithm>
#include <utility>

namespace Pellmora {

OpenPlacement OpenPlacement::choose(const Options& options)
{
    if (options.boundaryHasRoom)
        return {Kind::rightOfHiddenBoundary};
    if (options.roomy)
        return {Kind::leftOfRoomyItem, *options.roomy};
    // A pinned or last movable item is considered only past this check.
    if (!options.showOnRightWhenTight)
        return {Kind::noRoom};
    if (options.pinned)
        return {Kind::leftOfPinned, *options.pinned};
    if (options.lastMovable)
        return {Kind::rightOfLastMovable, *options.lastMovable};
    return {Kind::noAnchor};
}

std::optional<ShownItemsSwap::Step> TemporaryShowReturn::step(const QUuid& id, ItemRegion region,
                                                              const QList<QUuid>& row,
                                                              const std::function<bool(const QUuid&)>& anchorable)
{
    using namespace ShownItemsSwap;

    const auto item = std::ranges::find(row, id);
    if (item == row.end())
        return std::nullopt;
    // The nearest neighbour on the right wins. In the row A, B, C, B returns to the left of C, or
    // to the right of A if C can't be an anchor.
    if (const auto right = std::find_if(std::next(item), row.end(), anchorable); right != row.end())
        return Step{id, Item{*right}, RelocationSide::left};
    if (const auto left = std::find_if(std::make_reverse_iterator(item), row.rend(), anchorable); left != row.rend())
        return Step{id, Item{*left}, RelocationSide::right};

    switch (region) {
    case ItemRegion::visible: return Step{id, HiddenBoundary{}, RelocationSide::right};
    case ItemRegion::hidden: return Step{id, AlwaysBoundary{}, RelocationSide::right};
    case ItemRegion::alwaysHidden: return Step{id, AlwaysBoundary{}, RelocationSide::left};
    }
    std::unreachable();
}

} // namespace Pellmora
