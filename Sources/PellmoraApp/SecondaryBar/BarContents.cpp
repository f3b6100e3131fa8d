#include <PellmoraApp/SecondaryBar/BarContents.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Palette/ItemGroups.h>

#include <algorithm>

namespace Pellmora {
namespace {

constexpr QSizeF sizeOfUnknownItem{24, 22};

bool isSpacer(const DiscoveredItem& item)
{
    if (!LayoutBoard::isOwn(item))
        return false;
    const auto key = PaletteItem::parse(item.accessibilityIdentifier);
    return key && key->kind == PaletteItem::Kind::spacer;
}

/// The live sections without what the bar never offers. A group's members have a bar of their own.
LayoutBoard::Sections eligibleSections(const BarContents::Sources& sources)
{
    const QSet<QUuid> grouped = sources.groups.groupedRuntimeIDs();
    LayoutBoard::Sections sections = sources.sightings.mirror.liveMirror();
    for (QList<DiscoveredItem>& items : sections)
        items.removeIf([&](const DiscoveredItem& item) { return grouped.contains(item.id) || isSpacer(item); });
    sections[ItemRegion::visible].removeIf(
        [](const DiscoveredItem& item) { return LayoutBoard::isPinned(item) || LayoutBoard::isOwnIcon(item); });
    return sections;
}

LayoutBoard::Sections unseenSections(const BarContents::Sources& sources, const Screen& screen)
{
    using enum ItemRegion;
    LayoutBoard::Sections sections = eligibleSections(sources);
    const QSet<QUuid> seen = Sightings::seenItems(
        sources.sightings, sections.value(alwaysHidden) + sections.value(hidden) + sections.value(visible));
    for (const ItemRegion region : {alwaysHidden, hidden})
        sections[region].removeIf([&](const DiscoveredItem& item) { return seen.contains(item.id); });
    sections[visible] = screen.notch() ? Sightings::covered(sources.sightings.images, sections[visible], seen)
                                       : QList<DiscoveredItem>();
    return sections;
}

} // namespace

BarContents BarContents::of(const Sources& sources, SecondaryBarContent content, const Screen& screen)
{
    const LayoutBoard::Sections sections = unseenSections(sources, screen);
    QList<DiscoveredItem> items;
    QList<SecondaryBarCandidate> candidates;
    for (const ItemRegion region : LayoutBoard::regionsLeftToRight) {
        for (const DiscoveredItem& item : sections.value(region)) {
            items.append(item);
            candidates.append({.id = item.id,
                               .width = sizeInBar(sources.sightings, item).width(),
                               .region = region,
                               .obscured = region == ItemRegion::visible});
        }
    }
    const bool showOnRight = sources.document.appliedPreferences().bar.showOnRightWhenTight;
    return {SecondaryBarLayout::decide(content, candidates, screen.frame.width(), showOnRight), items};
}

BarContents BarContents::fitting(const Sources& sources, const QList<DiscoveredItem>& items, const Screen& screen)
{
    QList<SecondaryBarLayout::ItemWidth> widths;
    for (const DiscoveredItem& item : items)
        widths.append({item.id, sizeInBar(sources.sightings, item).width()});
    const bool showOnRight = sources.document.appliedPreferences().bar.showOnRightWhenTight;
    return {SecondaryBarLayout::fit(widths, screen.frame.width(), showOnRight), items};
}

QList<SecondaryBarPanelItem> BarContents::panelItems(const Sources& sources) const
{
    QList<SecondaryBarPanelItem> drawn;
    for (const QUuid& id : decision.barItems) {
        if (const auto item = std::ranges::find(items, id, &DiscoveredItem::id); item != items.end())
            drawn.append({id, sources.sightings.images.image(*item), sizeInBar(sources.sightings, *item), item->title});
    }
    return drawn;
}

QSizeF BarContents::sizeInBar(const Sightings::Sources& sources, const DiscoveredItem& item)
{
    const auto picture = sources.images.image(item);
    if (picture && !picture->drawnSize().isEmpty())
        return picture->drawnSize();
    const double width = sources.mirror.frame(item).value_or(QRectF()).width();
    return width > 0 ? QSizeF(width, sizeOfUnknownItem.height()) : sizeOfUnknownItem;
}

bool samePanel(const QList<SecondaryBarPanelItem>& left, const QList<SecondaryBarPanelItem>& right)
{
    const auto looks = [](const SecondaryBarPanelItem& item) { return std::tie(item.id, item.image, item.size); };
    return std::ranges::equal(left, right, {}, looks, looks);
}

} // namespace Pellmora
