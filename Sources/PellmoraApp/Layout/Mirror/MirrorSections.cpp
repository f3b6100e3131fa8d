/*
 * Builds the lists that the live mirror draws, working on its own copy of the mirrored sections. A
 * pending drop is played out on that copy first, so that the item already sits where it was
 * dropped, and only then are the members of groups taken out.
 */
#include <PellmoraApp/Layout/Mirror/MirrorSections.h>

#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Palette/ItemGroups.h>

namespace Pellmora {

namespace {

using LayoutBoard::Sections;

struct Position {
    ItemRegion region;
    qsizetype index;
};

std::optional<Position> positionOf(WindowNumber window, const Sections& sections, const MenuBarImageModel& images)
{
    for (const auto& [region, items] : sections.asKeyValueRange()) {
        const auto item =
            std::ranges::find_if(items, [&](const auto& each) { return images.windowID(each) == window; });
        if (item != items.end())
            return Position{region, item - items.begin()};
    }
    return std::nullopt;
}

// Expects sections from which the moved item is already gone, because the index is used for an
// insertion. Beside a boundary, the item lands at the edge of the section on that side: right of
// the hidden boundary is index 0 of the visible section, and left of it is the end of the hidden
// one.
std::optional<Position> destinationOf(const LayoutBoard::PendingDrop& drop, const Sections& sections,
                                      const MenuBarImageModel& images)
{
    const bool goesRight = drop.side == RelocationSide::right;
    if (const auto window = drop.anchor.windowNumber()) {
        return positionOf(*window, sections, images).transform([&](Position anchor) {
            return Position{anchor.region, anchor.index + (goesRight ? 1 : 0)};
        });
    }
    const bool isInner = drop.anchor == LayoutNodeID::hiddenBoundary();
    if (goesRight)
        return Position{isInner ? ItemRegion::visible : ItemRegion::hidden, 0};
    const ItemRegion region = isInner ? ItemRegion::hidden : ItemRegion::alwaysHidden;
    return Position{region, sections.value(region).size()};
}

void anticipate(const LayoutBoard::PendingDrop& drop, Sections& sections, const MenuBarImageModel& images)
{
    const auto origin = positionOf(drop.window, sections, images);
    if (!origin)
        return;
    // With A, B, C and a drop of A to the right of C, C is at 1 once A is out, so A goes in at 2.
    // If the anchor's window is not found, the item returns to its origin.
    const DiscoveredItem item = sections[origin->region].takeAt(origin->index);
    const Position destination = destinationOf(drop, sections, images).value_or(*origin);
    sections[destination.region].insert(destination.index, item);
}

} // namespace

Sections mirrorSections(const MirrorSources& sources)
{
    Sections sections = sources.mirror.liveMirror();
    if (const auto& drop = sources.relocation.pendingDrop())
        anticipate(*drop, sections, sources.images);

    // Members leave last, so that a drop whose anchor is a member still finds that window.
    const QSet<QUuid> grouped = sources.groups.groupedRuntimeIDs();
    for (QList<DiscoveredItem>& items : sections)
        items.removeIf([&](const DiscoveredItem& item) { return grouped.contains(item.id); });
    return sections;
}

} // namespace Pellmora
