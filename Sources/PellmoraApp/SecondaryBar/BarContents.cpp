#include <PellmoraApp/SecondaryBar/BarContents.h>

#include <PellmoraApp/Hub/AppModel.h>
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

QSizeF sizeInBar(const AppModel& model, const DiscoveredItem& item)
{
    const auto picture = model.menuBarImages().image(item);
    if (picture && !picture->drawnSize().isEmpty())
        return picture->drawnSize();
    const double width = model.mirror().frame(item).value_or(QRectF()).width();
    return width > 0 ? QSizeF(width, sizeOfUnknownItem.height()) : sizeOfUnknownItem;
}

/// The live sections without what the bar never offers. A group's members have a bar of their own.
LayoutBoard::Sections eligibleSections(const AppModel& model)
{
    const QSet<QUuid> grouped = model.groups().groupedRuntimeIDs();
    LayoutBoard::Sections sections = model.mirror().liveMirror();
    for (QList<DiscoveredItem>& items : sections)
        items.removeIf([&](const DiscoveredItem& item) { return grouped.contains(item.id) || isSpacer(item); });
    sections[ItemRegion::visible].removeIf(
        [](const DiscoveredItem& item) { return LayoutBoard::isPinned(item) || LayoutBoard::isOwnIcon(item); });
    return sections;
}

LayoutBoard::Sections unseenSections(const AppModel& model, const Screen& screen)
{
    using enum ItemRegion;
    LayoutBoard::Sections sections = eligibleSections(model);
    const QSet<QUuid> seen =
        Sightings::seenItems(model, sections.value(alwaysHidden) + sections.value(hidden) + sections.value(visible));
    for (const ItemRegion region : {alwaysHidden, hidden})
        sections[region].removeIf([&](const DiscoveredItem& item) { return seen.contains(item.id); });
    sections[visible] = screen.notch() ? Sightings::covered(model, sections[visible], seen) : QList<DiscoveredItem>();
    return sections;
}

} // namespace

BarContents BarContents::of(const AppModel& model, SecondaryBarContent content, const Screen& screen)
{
    const LayoutBoard::Sections sections = unseenSections(model, screen);
    QList<DiscoveredItem> items;
    QList<SecondaryBarCandidate> candidates;
    for (const ItemRegion region : LayoutBoard::regionsLeftToRight) {
        for (const DiscoveredItem& item : sections.value(region)) {
            items.append(item);
            candidates.append({.id = item.id,
                               .width = sizeInBar(model, item).width(),
                               .region = region,
                               .obscured = region == ItemRegion::visible});
        }
    }
    const bool showOnRight = model.appliedPreferences().bar.showOnRightWhenTight;
    return {SecondaryBarLayout::decide(content, candidates, screen.frame.width(), showOnRight), items};
}

BarContents BarContents::fitting(const AppModel& model, const QList<DiscoveredItem>& items, const Screen& screen)
{
    QList<SecondaryBarLayout::ItemWidth> widths;
    for (const DiscoveredItem& item : items)
        widths.append({item.id, sizeInBar(model, item).width()});
    const bool showOnRight = model.appliedPreferences().bar.showOnRightWhenTight;
    return {SecondaryBarLayout::fit(widths, screen.frame.width(), showOnRight), items};
}

QList<SecondaryBarPanelItem> BarContents::panelItems(const AppModel& model) const
{
    QList<SecondaryBarPanelItem> drawn;
    for (const QUuid& id : decision.barItems) {
        if (const auto item = std::ranges::find(items, id, &DiscoveredItem::id); item != items.end())
            drawn.append({id, model.menuBarImages().image(*item), sizeInBar(model, *item), item->title});
    }
    return drawn;
}

bool samePanel(const QList<SecondaryBarPanelItem>& left, const QList<SecondaryBarPanelItem>& right)
{
    const auto looks = [](const SecondaryBarPanelItem& item) { return std::tie(item.id, item.image, item.size); };
    return std::ranges::equal(left, right, {}, looks, looks);
}

} // namespace Pellmora
