/*
 * Answers where the menu bar's items are by combining the discovered items with live window
 * positions. The display items and our own icon go through `frame` and `boundaries` into
 * `LayoutBoard::mirror`, which yields the sections. Only the source for our icon and the ids of
 * the boundary windows are stored; positions are looked up at each call.
 */
#include <PellmoraApp/Layout/LayoutMirror.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Reveal/ShownItemsSwapper.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraPlatform/Layout/NativeLayoutDriver.h>

#include <algorithm>
#include <limits>

namespace Pellmora {

LayoutMirror::LayoutMirror(Parts parts)
    : m_parts(parts)
{
}

OwnStatusItemState LayoutMirror::ownStatusItem() const
{
    return m_ownStatusItem ? (*m_ownStatusItem)() : OwnStatusItemStates::Hidden{};
}

std::optional<DiscoveredItem> LayoutMirror::ownItem() const
{
    const OwnStatusItemState state = ownStatusItem();
    const auto* item = std::get_if<DiscoveredItem>(&state);
    // Hidden and unobserved both give none; a caller that must tell them apart needs
    // `ownStatusItem`.
    return item ? std::optional(*item) : std::nullopt;
}

QList<DiscoveredItem> LayoutMirror::mirrorItems() const
{
    QList<DiscoveredItem> items = m_parts.discovery.displayItems();
    if (const auto icon = ownItem())
        items.append(*icon);
    return items;
}

std::optional<DiscoveredItem> LayoutMirror::displayItem(const QUuid& runtimeID) const
{
    const auto& items = m_parts.discovery.displayItems();
    const auto item = std::ranges::find(items, runtimeID, &DiscoveredItem::id);
    return item != items.end() ? std::optional(*item) : std::nullopt;
}

std::optional<QRectF> LayoutMirror::frame(const DiscoveredItem& item) const
{
    // The live frame comes first, since the item's own frame dates from a scan and may be out of
    // date.
    return m_parts.images.liveFrame(item).or_else([&] { return item.frame; });
}

std::optional<LayoutItemReference> LayoutMirror::reference(const DiscoveredItem& item) const
{
    return m_parts.images.windowID(item).transform(
        [&](WindowNumber window) { return LayoutItemReference{item.id, window}; });
}

// Pinned items without a frame count as infinitely far right, so one is returned only if no pinned
// item has a frame. With left edges 1200, unknown and 1100, the third wins; on a tie the earlier
// item stays.
std::optional<DiscoveredItem> LayoutMirror::leftmostPinned(const QList<DiscoveredItem>& items) const
{
    const auto leftEdge = [this](const DiscoveredItem& item) {
        return frame(item).transform(&QRectF::left).value_or(std::numeric_limits<double>::infinity());
    };
    std::optional<DiscoveredItem> leftmost;
    for (const DiscoveredItem& item : items) {
        if (LayoutBoard::isPinned(item) && (!leftmost || leftEdge(item) < leftEdge(*leftmost)))
            leftmost = item;
    }
    return leftmost;
}

QMap<ItemRegion, QList<QUuid>> LayoutMirror::liveRows() const
{
    const LayoutBoard::Sections sections = liveMirror();
    QMap<ItemRegion, QList<QUuid>> rows;
    for (const auto& [region, items] : sections.asKeyValueRange())
        std::ranges::transform(items, std::back_inserter(rows[region]), &DiscoveredItem::id);
    return rows;
}

LayoutBoard::Sections LayoutMirror::split(const QList<DiscoveredItem>& items) const
{
    // If `boundaries` gives none, `mirror` infers the lines from the items.
    return LayoutBoard::mirror(items, std::bind_front(&LayoutMirror::frame, this), boundaries());
}

std::optional<LayoutBoard::Boundaries> LayoutMirror::boundaries() const
{
    if (!m_boundaryIDs)
        return std::nullopt;
    const auto alwaysHidden = m_parts.images.windowFrame(m_boundaryIDs->alwaysHidden);
    const auto hidden = m_parts.images.windowFrame(m_boundaryIDs->hidden);
    // One line alone is not used: the sections need both.
    if (!alwaysHidden || !hidden)
        return std::nullopt;
    return LayoutBoard::Boundaries{*alwaysHidden, *hidden};
}

void LayoutMirror::noteBoundaries(const QList<MenuBarWindowInfo>& windows)
{
    // Keeps the windows' ids and not their frames, so `boundaries` follows the windows when they
    // move.
    m_boundaryIDs = m_parts.sectionDriver.boundaryWindows(windows);
}

bool LayoutMirror::itemsAreDisplaced() const
{
    // `all_of` is true for an empty list, so without temporary shows only a busy swapper counts.
    // One entry that is not held is enough to make this true.
    return m_parts.swapper.busy()
           || !std::ranges::all_of(m_parts.temporaryShows.entries(), &TemporaryShows::Entry::held);
}

bool LayoutMirror::menuBarOnScreen() const
{
    return NativeLayoutDriver::menuBarOnScreen(m_parts.windows.menuBarWindows(false), m_parts.screens);
}

} // namespace Pellmora
