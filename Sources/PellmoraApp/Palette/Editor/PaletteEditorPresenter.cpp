/*
 * Shows one spacer or group to the editor view and passes the user's input on to the palette.
 * Changes in the document, discovery, images or language lead to update(), which refills the two
 * strips, asks for a refresh and reports when the item no longer exists. describe() then reads the
 * values afresh from the palette, so the presenter has no state to keep in step. The setters go
 * through edit() to the palette, and membership goes through the strips' hooks to the groups.
 */
#include <PellmoraApp/Palette/Editor/PaletteEditorPresenter.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/Strips/StripBackdrop.h>
#include <PellmoraApp/Palette/ItemGroups.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

PaletteEditorPresenter::PaletteEditorPresenter(Parts parts, QUuid id)
    : m_parts(parts)
    , m_id(id)
    , m_members(makeStrip(true))
    , m_candidates(makeStrip(false))
{
    connect(&parts.document, &AppDocument::changed, this, &PaletteEditorPresenter::update);
    connect(&parts.discovery, &DiscoveryModel::changed, this, &PaletteEditorPresenter::update);
    connect(&parts.menuBarImages, &MenuBarImageModel::changed, this, &PaletteEditorPresenter::update);
    connect(this, &Presenter::languageChanged, this, &PaletteEditorPresenter::update);
    // The signals tell of later changes only, so the strips get their first contents here.
    update();
}

/// A click sends an item to the other strip. Where in a strip it is dropped makes no difference.
std::unique_ptr<MirrorCollection> PaletteEditorPresenter::makeStrip(bool ofMembers)
{
    // Both calls hold a pointer to the groups and a copy of the id. m_parts and m_id must stay
    // declared before the strips, because this runs while the strips are being initialised.
    const auto add = std::bind_front(&ItemGroups::addToGroup, &m_parts.groups, m_id);
    const auto remove = std::bind_front(&ItemGroups::removeFromGroup, &m_parts.groups, m_id);
    const auto strip = [](auto enter, auto leave) {
        return std::make_unique<MirrorCollection>(
            MirrorCollection::Hooks{.drop =
                                        [enter](const MirrorDrop& drop, const MirrorCollection::Place&) {
                                            // A drop that carries something other than an item id
                                            // is refused. For an item, the groups decide, and
                                            // their answer tells whether the drop was taken.
                                            const auto* item = std::get_if<QUuid>(&drop);
                                            return item && enter(*item);
                                        },
                                    .tap = [leave](QUuid item, const QRectF&) { leave(item); },
                                    .pinnedDrag = [](const MirrorTile&) {}});
    };
    // The strips mirror each other: a drop on the members adds and a tap there removes, while the
    // candidates do the reverse.
    return ofMembers ? strip(add, remove) : strip(remove, add);
}

void PaletteEditorPresenter::update()
{
    const std::optional<PaletteItem> item = m_parts.palette.paletteItem(m_id);
    // A spacer has no members, so its strips stay as they are.
    if (item && item->group()) {
        const ItemGroups& groups = m_parts.groups;
        m_members->show(content(groups.members(m_id), u"点按移出项目组"_s, u"从下面点选或拖进来"_s));
        m_candidates->show(content(groups.groupCandidates(), u"点按加入项目组"_s, u"没有可加入的项目"_s));
    }
    refresh();
    // This comes last, because a listener closes the panel on it and nothing here should still
    // have work to do then.
    if (!item)
        Q_EMIT itemGone();
}

MirrorCollection::Content PaletteEditorPresenter::content(const QList<DiscoveredItem>& items, const QString& hint,
                                                          const QString& emptyText) const
{
    MirrorTiles tiles;
    for (const DiscoveredItem& item : items) {
        tiles.append(MirrorTile::of(item, m_parts.menuBarImages));
        // The hint arrives as source text and is translated on each update, which is how a change
        // of language reaches tiles that are already shown.
        tiles.last().tapHint = L10n::translate(hint);
    }
    // While editing is blocked the tiles stay visible but can't be moved.
    return {.tiles = tiles, .movable = !m_parts.document.editingBlocked(), .emptyText = L10n::translate(emptyText)};
}

ViewRecord PaletteEditorPresenter::describe() const
{
    const std::optional<PaletteItem> item = m_parts.palette.paletteItem(m_id);
    // A missing payload is replaced by a default one, so every key below has a value for either
    // kind and even for an item that is gone. For a group, for example, "width" and "label" come
    // from an empty spacer, and the view goes by "isSpacer" and "isGroup".
    const PaletteSpacer spacer = item && item->spacer() ? *item->spacer() : PaletteSpacer{};
    const PaletteGroup group = item && item->group() ? *item->group() : PaletteGroup{};
    return {
        {"isSpacer", item && item->spacer()},
        {"isGroup", item && item->group()},
        {"editable", !m_parts.document.editingBlocked()},
        {"width", static_cast<qint64>(spacer.width)},
        {"minimumWidth", PaletteSpacer::minimumWidth},
        {"maximumWidth", PaletteSpacer::maximumWidth},
        {"label", spacer.label},
        {"needsModifier", m_parts.document.configuration().preferences.spacerSettingsNeedModifier},
        {"title", static_cast<const QString&>(group.title)},
        {"symbol", group.symbol},
        {"showsOnHover", group.showsOnHover},
        {"colors", StripBackdrop::describe(m_parts.menuBarImages.backdrop())},
        {"members", QVariant::fromValue(m_members.get())},
        {"candidates", QVariant::fromValue(m_candidates.get())},
    };
}

template <typename Payload>
void PaletteEditorPresenter::edit(const std::function<void(Payload&)>& change)
{
    // The change runs before updatePalette() returns, so the setters may capture their arguments
    // by reference. For a payload of the other kind nothing is changed, and the palette then finds
    // the draft equal and saves nothing.
    m_parts.palette.updatePalette(m_id, [&](PaletteItem& item) {
        if (auto* payload = std::get_if<Payload>(&item.payload))
            change(*payload);
    });
}

void PaletteEditorPresenter::setWidth(double width)
{
    // Widths are kept as whole numbers: 12.4 becomes 12 and 12.5 becomes 13. Steps of a drag that
    // round to the same width therefore leave the draft equal and don't put off the save.
    edit<PaletteSpacer>([&](PaletteSpacer& spacer) { spacer.width = qRound64(width); });
}

void PaletteEditorPresenter::setLabel(const QString& label)
{
    edit<PaletteSpacer>([&](PaletteSpacer& spacer) { spacer.label = label; });
}

void PaletteEditorPresenter::setNeedsModifier(bool needs)
{
    // This is a preference for all spacers, not a property of this one, so it goes to the document
    // instead of through edit(). A preview leaves it alone.
    if (!m_parts.document.isPreview())
        m_parts.document.editPreferences(
            [&](AppPreferences& preferences) { preferences.spacerSettingsNeedModifier = needs; });
}

void PaletteEditorPresenter::setTitle(const QString& title)
{
    edit<PaletteGroup>([&](PaletteGroup& group) { group.title = title; });
}

void PaletteEditorPresenter::setSymbol(const QString& symbol)
{
    edit<PaletteGroup>([&](PaletteGroup& group) { group.symbol = symbol; });
}

void PaletteEditorPresenter::setShowsOnHover(bool shows)
{
    edit<PaletteGroup>([&](PaletteGroup& group) { group.showsOnHover = shows; });
}

void PaletteEditorPresenter::remove()
{
    // The panel isn't closed from here. That follows from itemGone, once update() no longer finds
    // the item.
    m_parts.palette.removePaletteItem(m_id);
}

} // namespace Pellmora

#include "moc_PaletteEditorPresenter.cpp"
