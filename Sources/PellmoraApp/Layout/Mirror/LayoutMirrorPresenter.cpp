/*
 * Shows the menu bar's sections as strips of tiles and turns what the user does with them into
 * requests. Changes in the followed models lead to `update`, which rebuilds the strips, or marks
 * them stale while the presenter is asleep. `describe` gathers the rest from the models and
 * reaches the strips through `strip`, which first makes up for a skipped rebuild. In the other
 * direction, drops go through `destinationOf` to the relocation or the palette, and taps open a
 * palette item's settings.
 */
#include <PellmoraApp/Layout/Mirror/LayoutMirrorPresenter.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/Mirror/MirrorSections.h>
#include <PellmoraApp/Layout/Strips/RegionLook.h>
#include <PellmoraApp/Layout/Strips/StripBackdrop.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

struct Destination {
    DropAnchor anchor;
    RelocationSide side;
};

Destination destinationOf(const MirrorCollection::Place& place, ItemRegion region)
{
    // A neighbouring tile is the most exact anchor. Without one, the section's boundary has to do.
    if (place.anchor)
        return {DropAnchors::Item{*place.anchor}, place.side};
    // The hidden section lies between the two boundaries, so a drop into it lands to the right of
    // the always-hidden one, and a drop into the always-hidden section to the left of that same
    // boundary.
    switch (region) {
    case ItemRegion::visible: return {DropAnchors::HiddenBoundary{}, RelocationSide::right};
    case ItemRegion::hidden: return {DropAnchors::AlwaysBoundary{}, RelocationSide::right};
    case ItemRegion::alwaysHidden: return {DropAnchors::AlwaysBoundary{}, RelocationSide::left};
    }
    std::unreachable();
}

/// As its status item is named, but in the present language rather than in that of the last scan.
QString nameOf(const PaletteItem& item)
{
    // An item that is not a group is read as a spacer, so it has to be one of the two.
    const QString given = item.group() ? QString(item.group()->title) : item.spacer()->label;
    return given.isEmpty() ? L10n::translate(item.group() ? u"项目组"_s : u"间隔符"_s) : given;
}

} // namespace

LayoutMirrorPresenter::LayoutMirrorPresenter(Parts parts)
    : m_parts(parts)
{
    // The strips are made before anything is followed, because `update` fills them. Each drop
    // handler is bound to its region, since a strip reports only the place within itself.
    for (const ItemRegion region : allCases<ItemRegion>()) {
        m_strips[region] = std::make_unique<MirrorCollection>(
            MirrorCollection::Hooks{.drop = std::bind_front(&LayoutMirrorPresenter::drop, this, region),
                                    .tap = std::bind_front(&LayoutMirrorPresenter::tap, this),
                                    .pinnedDrag = std::bind_front(&LayoutMirrorPresenter::explainPinned, this)});
    }

    // The strips' tiles are made of these. What else the mirror shows is read afresh by `describe`.
    follow(parts.document, &LayoutMirrorPresenter::update);
    follow(parts.discovery, &LayoutMirrorPresenter::update);
    follow(parts.images, &LayoutMirrorPresenter::update);
    follow(parts.bindings, &LayoutMirrorPresenter::update);
    follow(parts.relocation, &LayoutMirrorPresenter::update);
    follow(parts.layout, &LayoutMirrorPresenter::update);
    follow(parts.sections, &LayoutMirrorPresenter::update);
    follow(parts.movement, &LayoutMirrorPresenter::update);
    // No tile depends on the reindexer; only `readingNote` reads it, so the strips needn't be
    // rebuilt for it.
    follow(parts.reindexer);
    // Tiles contain translated names and hints, which would otherwise stay in the old language.
    connect(this, &Presenter::languageChanged, this, &LayoutMirrorPresenter::update);
    update();
}

// Showing

MirrorCollection& LayoutMirrorPresenter::strip(ItemRegion region) const
{
    // Whoever asks for a strip gets current tiles. One call rebuilds the strips of all regions and
    // clears the mark for them together.
    if (std::exchange(m_stripsStale, false))
        showStrips();
    return *m_strips.at(region);
}

void LayoutMirrorPresenter::update()
{
    // Tiles carry pictures, which are too dear to make for a page that nobody sees. Asleep, the mirror makes them
    // when they are next looked at.
    m_stripsStale = isAsleep();
    if (!m_stripsStale)
        showStrips();
    refresh();
}

void LayoutMirrorPresenter::showStrips() const
{
    // All strips are filled from one set of sections, so that an item can't appear in two of them
    // because the models changed in between.
    const LayoutBoard::Sections sections = mirrorSections({.mirror = m_parts.mirror,
                                                           .relocation = m_parts.relocation,
                                                           .images = m_parts.images,
                                                           .groups = m_parts.groups});
    // This decides only whether an empty strip invites a drop. Whether tiles can be moved depends
    // on the document.
    const bool acceptsDrops = !m_parts.admission.lastingRelocationRefusal();
    for (const auto& [region, strip] : m_strips) {
        strip->show({.tiles = tiles(sections.value(region)),
                     .movable = !m_parts.document.editingBlocked(),
                     .emptyText = L10n::translate(acceptsDrops ? u"拖动项目到这里"_s : u"暂无项目"_s)});
    }
}

// A hidden menu bar takes precedence over the other reasons to wait.
LayoutMirrorPresenter::Loading LayoutMirrorPresenter::loading() const
{
    const MenuBarImageModel& images = m_parts.images;
    if (images.menuBarHidden())
        return Loading::waitingForMenuBar;
    // A new scan while items are already known doesn't count as loading, so the page keeps showing
    // them.
    const bool awaitsItems = m_parts.discovery.displayItems().isEmpty() && m_parts.discovery.busy();
    // Without permission no pictures are awaited, or the page could stay in the updating state for
    // good.
    const bool awaitsPictures = images.permissionGranted() && !images.captureSettled();
    return awaitsItems || awaitsPictures ? Loading::updating : Loading::none;
}

MirrorTiles LayoutMirrorPresenter::tiles(const QList<DiscoveredItem>& items) const
{
    const MenuBarImageModel& images = m_parts.images;
    MirrorTiles tiles;
    for (const DiscoveredItem& item : items) {
        const auto own =
            LayoutBoard::paletteID(item).and_then(std::bind_front(&Palette::paletteItem, &m_parts.palette));
        // A pill is drawn from the palette's own definition, so it can be shown even while
        // captured pictures are awaited.
        if (own) {
            tiles.append(MirrorTile::pill(item.id, nameOf(*own), m_pills.image(*own, usesDarkContent())));
            // Only palette items get this hint, because `tap` does nothing for others.
            tiles.last().tapHint = L10n::translate(u"可拖动，点按打开设置"_s);
        } else if (loading() == Loading::none || images.image(item)) {
            // During loading, an item without a picture is left out. Afterwards each item gets a
            // tile, with or without one.
            tiles.append(MirrorTile::of(item, images));
        }
    }
    return tiles;
}

bool LayoutMirrorPresenter::usesDarkContent() const
{
    return StripBackdrop::usesDarkContent(m_parts.images.backdrop());
}

ViewRecord LayoutMirrorPresenter::describe() const
{
    const auto describeSection = [this](ItemRegion region) {
        ViewRecord section = RegionLook::describe(region, strip(region).tiles().size());
        // The view receives a pointer to the strip itself, which `m_strips` goes on owning.
        section["collection"] = QVariant::fromValue(&strip(region));
        return section;
    };
    const bool waitsForMenuBar = loading() == Loading::waitingForMenuBar;
    const QString updatingText = waitsForMenuBar ? u"等待菜单栏显示"_s : u"菜单栏项目更新中"_s;
    return {
        {"sections", viewRecords(allCases<ItemRegion>(), describeSection)},
        {"colors", StripBackdrop::describe(m_parts.images.backdrop())},
        {"updatingText", loading() == Loading::none ? QString() : L10n::translate(updatingText)},
        {"waitsForMenuBar", waitsForMenuBar},
        {"readingNote", readingNote()},
        {"movable", !m_parts.document.editingBlocked()},
        {"palette", describePalette()},
        {"groups", describeGroups()},
        {"unmovable", describeUnmovable()},
        {"retryRefusal", m_parts.admission.arrangementUnavailableReason().value_or(QString())},
        {"notice", describeNotice()},
    };
}

/// Items came or went, and the bar is read before anything is moved: a drop now would be refused.
QString LayoutMirrorPresenter::readingNote() const
{
    if (!m_parts.reindexer.reading())
        return {};
    // What follows the reading depends on the layout mode: live mode puts items back by itself,
    // the others only report whether arranging is needed.
    const QString next = m_parts.document.appliedPreferences().layoutMode == LayoutMode::live
                             ? u"读完后会把项目放回保存的分区。"_s
                             : u"读完后，“按需布局”一行会显示是否需要整理。"_s;
    return L10n::format(u"%@ · %@"_s, L10n::translate(u"正在读取菜单栏项目"_s), L10n::translate(next));
}

/// The palette lies on the page, not on the menu bar's colour, so each pill comes for a light and for a dark window.
QVariantList LayoutMirrorPresenter::describePalette() const
{
    const auto pill = [this](const QString& id, PaletteItem::Kind kind, const QString& source, const QString& symbol) {
        const QString title = L10n::translate(source);
        // The flag describes the content, not the window: a light window needs dark content, hence
        // `true` for `onLight`.
        const auto tile = [&](bool darkContent) {
            const QImage image = m_pills.image(kind, title, symbol, darkContent);
            // One tile goes in, so the first description is the whole result. Its id is null
            // because no item exists yet.
            return RightAlignedRowLayout::describe({MirrorTile::pill({}, title, image)}).first();
        };
        // The payload names a kind instead of an item, and `add` reads it back when the pill is
        // dropped.
        return ViewRecord{
            {"id", id}, {"payload", StripDropRule::payload(kind)}, {"onLight", tile(true)}, {"onDark", tile(false)}};
    };
    return {pill(u"spacer"_s, PaletteItem::Kind::spacer, u"添加间隔符"_s, {}),
            pill(u"group"_s, PaletteItem::Kind::group, u"添加菜单栏项目组"_s, PaletteGroup::defaultSymbol.toString())};
}

QVariantList LayoutMirrorPresenter::describeGroups() const
{
    return viewRecords(m_parts.palette.paletteGroups(), [this](const PaletteGroupEntry& each) {
        const QUuid id = each.entry.identity.logicalID;
        // Wrapped as a palette item, so that name and picture are made just as for the group's
        // tile in a strip.
        const PaletteItem item{each.group};
        const MirrorTile pill = MirrorTile::pill(id, nameOf(item), m_pills.image(item, usesDarkContent()));
        // The id goes out as text without braces, and `editGroup` parses it again. Members pass
        // through `tiles`, so those without a picture are missing here too while loading.
        return ViewRecord{{"id", id.toString(QUuid::WithoutBraces)},
                          {"pill", RightAlignedRowLayout::describe({pill}).first()},
                          {"members", RightAlignedRowLayout::describe(tiles(m_parts.groups.members(id)))}};
    });
}

QVariantList LayoutMirrorPresenter::describeUnmovable() const
{
    QList<DiscoveredItem> items = m_parts.discovery.displayItems();
    // Starting from the displayed items leaves out resting ids whose item is no longer shown.
    items.removeIf([this](const DiscoveredItem& item) { return !m_parts.layout.unmovable().contains(item.id); });
    return RightAlignedRowLayout::describe(tiles(items));
}

ViewRecord LayoutMirrorPresenter::describeNotice() const
{
    const auto notice = [this](const QString& title, const QString& message) {
        return ViewRecord{{"shown", m_explained.has_value()},
                          {"title", L10n::translate(title)},
                          {"message", L10n::translate(message)}};
    };
    // The texts are filled in even when nothing is to be explained; `shown` alone tells whether
    // the notice is up. The second text then serves as the default.
    if (m_explained && m_explained->systemPinned) {
        return notice(u"时钟和控制中心不可移动"_s,
                      u"菜单栏把它们固定在最右侧，无法调整位置。其他项目可以放在它们左侧。"_s);
    }
    return notice(u"Pellmora 不移动自己的图标"_s,
                  u"要换位置，可以在菜单栏上按住 ⌘ 直接拖动它。其他项目可以放在它的两侧。"_s);
}

// The strips' requests

bool LayoutMirrorPresenter::drop(ItemRegion region, const MirrorDrop& drop, const MirrorCollection::Place& place)
{
    const auto [anchor, side] = destinationOf(place, region);
    // A drop holds either the id of an existing item, which is relocated, or the kind of a new
    // palette item, which is created at the destination.
    if (const auto* id = std::get_if<QUuid>(&drop))
        return m_parts.relocation.relocate(*id, anchor, side);
    return m_parts.palette.addPaletteItem(std::get<PaletteItem::Kind>(drop), region, anchor, side);
}

void LayoutMirrorPresenter::tap(QUuid id, const QRectF& frame)
{
    // Ordinary items have no palette id, so a tap on them ends here.
    if (const auto logicalID = paletteID(id))
        m_parts.palette.editPalette({.logicalID = *logicalID, .anchor = frame});
}

void LayoutMirrorPresenter::explainPinned(const MirrorTile& tile)
{
    // A notice that is up is not replaced by another. Once dismissed, it stays away until the
    // cooldown has passed, so repeated attempts to drag a pinned item don't bring it back at once.
    if (m_explained || (m_noticeDismissedAt && m_parts.clock.now() < *m_noticeDismissedAt + pinnedNoticeCooldown))
        return;
    m_explained = tile;
    refresh();
}

void LayoutMirrorPresenter::dismissNotice()
{
    m_explained.reset();
    // The cooldown runs from the dismissal, however long the notice was up.
    m_noticeDismissedAt = m_parts.clock.now();
    refresh();
}

// The palette

std::optional<QUuid> LayoutMirrorPresenter::paletteID(const QUuid& runtimeID) const
{
    // Gives nothing if the mirror no longer has the item, or if it isn't from the palette.
    return m_parts.mirror.displayItem(runtimeID).and_then(LayoutBoard::paletteID);
}

std::optional<QUuid> LayoutMirrorPresenter::draggedPaletteID(const QString& payload) const
{
    const auto dragged = StripDropRule::drop(payload);
    // A payload that can't be read, or that names a new kind, has no existing item behind it and
    // therefore yields no id.
    const auto* id = dragged ? std::get_if<QUuid>(&*dragged) : nullptr;
    return id && !m_parts.document.editingBlocked() ? paletteID(*id) : std::nullopt;
}

void LayoutMirrorPresenter::add(const QString& payload, const QString& region)
{
    const auto added = StripDropRule::drop(payload);
    const auto section = fromRawValue<ItemRegion>(region);
    // The empty place has no anchor, so the new item goes to the section's boundary as
    // `destinationOf` sets it. An unreadable payload or region is ignored.
    if (added && section)
        drop(*section, *added, {});
}

bool LayoutMirrorPresenter::canDiscard(const QString& payload) const
{
    // The same lookup as in `discard`, so that the offer to remove and the removal follow one
    // rule.
    return draggedPaletteID(payload).has_value();
}

bool LayoutMirrorPresenter::discard(const QString& payload)
{
    // Looked up anew, since editing may have become blocked, or the item may have gone, since
    // `canDiscard` was asked.
    const auto id = draggedPaletteID(payload);
    if (id)
        m_parts.palette.removePaletteItem(*id);
    return id.has_value();
}

void LayoutMirrorPresenter::editGroup(const QString& id, const QRectF& frame)
{
    m_parts.palette.editPalette({.logicalID = QUuid::fromString(id), .anchor = frame});
}

void LayoutMirrorPresenter::retryUnmovable()
{
    // The rests are lifted first, so that the arrangement that follows doesn't find these items
    // still set aside.
    m_parts.layout.forgetUnmovable();
    m_parts.arrangement.arrangeMenuBar(false);
}

} // namespace Pellmora

#include "moc_LayoutMirrorPresenter.cpp"
