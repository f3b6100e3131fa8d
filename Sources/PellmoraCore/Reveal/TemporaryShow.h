#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraCore/Reveal/ShownItemsSwap.h>

#include <functional>

namespace Pellmora {

/// Where a hidden item goes while it is shown in the menu bar for a moment.
struct OpenPlacement {
    enum class Kind { leftOfRoomyItem, leftOfPinned, rightOfLastMovable, rightOfHiddenBoundary, noRoom, noAnchor };

    struct Options {
        bool boundaryHasRoom = false;
        std::optional<QUuid> roomy{};
        std::optional<QUuid> pinned{};
        std::optional<QUuid> lastMovable{};
        bool showOnRightWhenTight = false;
    };

    Kind kind = Kind::noAnchor;
    QUuid anchor{}; ///< The item named by the first three kinds; null otherwise.

    [[nodiscard]] static OpenPlacement choose(const Options& options);

    bool operator==(const OpenPlacement&) const = default;
};

/// Where a temporarily shown item goes back to.
namespace TemporaryShowReturn {

/// `row` is the item's section, left to right, before the item leaves it. Gives nothing when the item isn't in it.
[[nodiscard]] std::optional<ShownItemsSwap::Step> step(const QUuid& id, ItemRegion region, const QList<QUuid>& row,
                                                       const std::function<bool(const QUuid&)>& anchorable);

} // namespace TemporaryShowReturn

} // namespace Pellmora
