/*
 * Sorts discovered menu bar items by kind and places them into sections by their horizontal
 * position. `mirror` drops what is not ordinary, orders the rest from left to right and compares
 * each item's centre with two boundary lines, which it infers from the items when the caller has
 * none. `tiles` puts the saved entries first and uses `mirror` to add the observed items that no
 * entry has claimed. The functions keep no state, so a result is only as current as the items and
 * frames passed in.
 */
#include <PellmoraApp/Layout/LayoutBoard.h>

#include <PellmoraCore/Layout/MenuBarManagers.h>
#include <PellmoraCore/Layout/SystemMenuBarItems.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/WidgetItemKey.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <limits>
#include <ranges>

namespace Pellmora::LayoutBoard {

namespace {

struct Placed {
    const DiscoveredItem* item;
    std::optional<QRectF> frame;

    // An item without a frame sorts after those that have one, and `mirror` then counts it as
    // visible.
    [[nodiscard]] double left() const { return frame ? frame->left() : std::numeric_limits<double>::infinity(); }
};

// Compares centres, so an item that straddles a line goes to the side where its middle is; a
// centre exactly on a line belongs to the section on the right. The always-hidden line is tested
// first, which relies on it not being to the right of the hidden one.
ItemRegion regionBetween(const Boundaries& boundaries, const QRectF& frame)
{
    const double x = frame.center().x();
    if (x < boundaries.alwaysHidden.center().x())
        return ItemRegion::alwaysHidden;
    return x < boundaries.hidden.center().x() ? ItemRegion::hidden : ItemRegion::visible;
}

/// Where the boundaries must be, to judge by the items alone: the hidden one at the screen's left edge, and the other
/// in the first gap between the items beyond it that is too wide for any item.
Boundaries inferBoundaries(const std::vector<Placed>& leftToRight)
{
    // Only items that end at or left of x = 0 count. With items at -40 to -10 and -70 to -40, the
    // hidden line falls at -10 and the always-hidden line at -70, so both are hidden, and an item
    // beyond a wide gap further left is always hidden.
    std::optional<double> hiddenStart;
    std::optional<double> hiddenEnd;
    for (const Placed& placed : leftToRight | std::views::reverse) {
        if (!placed.frame || placed.frame->right() > 0)
            continue;
        if (hiddenStart && *hiddenStart - placed.frame->right() > MenuBarWindowLocator::maxWindowSize.width())
            break;
        hiddenStart = placed.frame->left();
        hiddenEnd = hiddenEnd.value_or(placed.frame->right());
    }
    // With no item left of the screen, both lines lie at the lowest double, so that no centre is
    // left of them and everything is visible.
    const auto lineAt = [](std::optional<double> x) {
        return QRectF(x.value_or(std::numeric_limits<double>::lowest()), 0, 0, 0);
    };
    return {lineAt(hiddenStart), lineAt(hiddenEnd)};
}

} // namespace

bool isOwn(const DiscoveredItem& item)
{
    return item.processID == QCoreApplication::applicationPid();
}

std::optional<QUuid> paletteID(const DiscoveredItem& item)
{
    return isOwn(item) ? PaletteItem::logicalID(item.accessibilityIdentifier) : std::nullopt;
}

bool isPalette(const DiscoveredItem& item)
{
    return paletteID(item).has_value();
}

bool isWidget(const DiscoveredItem& item)
{
    return isOwn(item) && WidgetItemKey::nodeID(item.accessibilityIdentifier);
}

bool isOwnIcon(const DiscoveredItem& item)
{
    return isOwn(item) && !isPalette(item) && !isWidget(item);
}

bool isPinned(const DiscoveredItem& item)
{
    return item.accessibilityIdentifier && SystemMenuBarItems::isPinned(*item.accessibilityIdentifier);
}

bool isMovable(const DiscoveredItem& item)
{
    return !isPinned(item) && !isOwnIcon(item);
}

bool isOrdinary(const DiscoveredItem& item)
{
    return !MenuBarManagers::isSectionControl(item.bundleIdentifier, item.title)
           && (!item.frame || MenuBarWindowLocator::isItemSized(*item.frame));
}

QString displayName(const DiscoveredItem& item)
{
    return L10n::itemName(item.title);
}

Sections mirror(const QList<DiscoveredItem>& items, const FrameLookup& frame,
                const std::optional<Boundaries>& boundaries)
{
    std::vector<Placed> leftToRight;
    // `Placed` points into `items`, which must stay unchanged until the sections are filled.
    for (const DiscoveredItem& item : items) {
        if (isOrdinary(item))
            leftToRight.push_back({&item, frame(item)});
    }
    std::ranges::stable_sort(leftToRight, {}, &Placed::left);

    const Boundaries dividers = boundaries ? *boundaries : inferBoundaries(leftToRight);
    Sections sections;
    for (const Placed& placed : leftToRight)
        sections[placed.frame ? regionBetween(dividers, *placed.frame) : ItemRegion::visible].append(*placed.item);
    return sections;
}

Tiles tiles(const std::vector<LayoutEntry>& entries, const QList<DiscoveredItem>& observed,
            const QHash<QUuid, QUuid>& boundRuntimeIDs, const FrameLookup& frame)
{
    Tiles board;
    QSet<QUuid> claimed;
    for (const LayoutEntry& entry : entries) {
        BoardTile::Saved tile{entry};
        // An unbound entry is looked up by a null id. A match shows under its entry's saved
        // region, even if the item stands in another section now.
        const auto item =
            std::ranges::find(observed, boundRuntimeIDs.value(entry.identity.logicalID), &DiscoveredItem::id);
        if (item != observed.end()) {
            tile.observed = *item;
            claimed.insert(item->id);
        }
        board[entry.region].append({std::move(tile)});
    }

    const Sections live = mirror(observed, frame, std::nullopt);
    for (const auto& [region, items] : live.asKeyValueRange()) {
        for (const DiscoveredItem& item : items) {
            if (!claimed.contains(item.id))
                board[region].append({BoardTile::Unmanaged{item}});
        }
    }
    return board;
}

} // namespace Pellmora::LayoutBoard
