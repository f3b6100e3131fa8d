/*
 * Turns the saved layout into records for the board view, and the view's gestures into calls on
 * the layout editor. describe() builds one section per region: row() picks the icons and
 * positions, and describeTile() adds the title, status and drag payload. accept() calls the same
 * row(), so a drop is judged by the geometry that is described to the view. In a preview, the
 * icons, statuses and backdrop do not come from the running menu bar.
 */
#include <PellmoraApp/Layout/Board/LayoutBoardPresenter.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/Board/StripTileStatus.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/Strips/RegionLook.h>
#include <PellmoraApp/Layout/Strips/StripBackdrop.h>
#include <PellmoraApp/Layout/Strips/StripDropRule.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

LayoutBoardPresenter::LayoutBoardPresenter(Parts parts)
    : m_parts(parts)
    , m_icons(parts.installedApplications)
{
    // installedApplications is the one part left out: the icon cache keeps its first answer for an
    // application as long as this presenter lives.
    follow(parts.document, parts.editor, parts.images, parts.discovery, parts.bindings, parts.layout, parts.sections,
           parts.movement);
}

ViewRecord LayoutBoardPresenter::describe() const
{
    const auto describeSection = [this](ItemRegion region) {
        const QList<PlacedTile> tiles = row(region);
        ViewRecord section = RegionLook::describe(region, tiles.size());
        section["value"] = section["id"];
        section["tiles"] = viewRecords(tiles, std::bind_front(&LayoutBoardPresenter::describeTile, this));
        return section;
    };
    const auto backdrop = m_parts.document.isPreview() ? std::nullopt : m_parts.images.backdrop();
    return {{"sections", viewRecords(allCases<ItemRegion>(), describeSection)},
            {"colors", StripBackdrop::describe(backdrop)},
            {"editable", !m_parts.document.editingBlocked()},
            {"selection", describeSelection()}};
}

// Places the tiles from right to left with 0 at the right end, so a tile's x is its left edge and
// is negative. Widths of 60 and 40, in row order, give -100 and -40. Prepending undoes the
// reversed walk, so the result is in the editor's order again, which accept() relies on. Unmanaged
// tiles are dropped and take up no room.
QList<LayoutBoardPresenter::PlacedTile> LayoutBoardPresenter::row(ItemRegion region) const
{
    const QList<BoardTile> tiles = m_parts.editor.boardTiles().value(region);
    QList<PlacedTile> placed;
    double x = 0;
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
        if (const BoardTile::Saved* saved = tile->saved()) {
            const StripItemIcon shown = icon(*saved);
            x -= shown.width();
            placed.prepend({saved->entry, shown, x});
        }
    }
    return placed;
}

StripItemIcon LayoutBoardPresenter::icon(const BoardTile::Saved& tile) const
{
    const ItemPresentation presentation = m_parts.editor.presentation(tile.entry);
    if (m_parts.document.isPreview())
        return {StripItemIcon::Symbol{presentation.symbol}};
    if (const auto picture = tile.observed ? m_parts.images.image(*tile.observed) : std::nullopt)
        return {*picture};
    // A running item may come without a bundle identifier; the one in the saved identity then
    // stands in for it.
    const bool knowsBundle = tile.observed && !tile.observed->bundleIdentifier.isEmpty();
    return StripItemIcon::fallback(knowsBundle ? tile.observed->bundleIdentifier : tile.entry.identity.bundleIdentifier,
                                   presentation.title, presentation.application);
}

std::optional<QString> LayoutBoardPresenter::status(const LayoutEntry& entry) const
{
    if (m_parts.document.isPreview())
        return StripTileStatus::previewText(m_parts.editor.presentation(entry).title, m_parts.document.scenario());
    return m_parts.editor.identityStatus(entry);
}

// An entry without a status gets an empty badge and a general detail text. A status for which
// badge() gives nothing still appears in full as the detail.
ViewRecord LayoutBoardPresenter::describeTile(const PlacedTile& tile) const
{
    const QUuid id = tile.entry.identity.logicalID;
    const QString title = L10n::itemName(m_parts.editor.presentation(tile.entry).title);
    const std::optional<QString> said = status(tile.entry);
    // The icon's record already holds symbol, text, picture and pictureSize. A key added below
    // must not repeat one of these, because insert() would replace its value.
    ViewRecord record = tile.icon.describe(m_icons);
    record.insert({{"id", id.toString(QUuid::WithoutBraces)},
                   {"payload", LayoutInteraction::payload(id, m_parts.document.isPreview())},
                   {"x", tile.x},
                   {"width", tile.icon.width()},
                   {"title", title},
                   {"label", L10n::format(u"%@，%@"_s, title, RegionLook::title(tile.entry.region))},
                   {"selected", m_parts.editor.selectedID() == id},
                   {"badge", said.and_then(StripTileStatus::badge).value_or(QString())},
                   {"detail", said.value_or(L10n::translate(u"可编辑布局意图"_s))}});
    return record;
}

// Without a selected entry the record keeps the same keys, filled from an empty presentation, and
// "exists" tells the two cases apart.
ViewRecord LayoutBoardPresenter::describeSelection() const
{
    const LayoutEditing& editor = m_parts.editor;
    const std::optional<LayoutEntry> entry = editor.selectedEntry();
    const ItemPresentation presentation = entry ? editor.presentation(*entry) : ItemPresentation{};
    const std::optional<QString> said = entry ? status(*entry) : std::nullopt;
    const QString application = L10n::itemName(presentation.application);
    return {{"exists", entry.has_value()},
            {"title", L10n::itemName(presentation.title)},
            {"detail", said ? L10n::format(u"%@ · %@"_s, application, *said) : application},
            {"region", entry ? rawValue(entry->region) : QString()},
            {"canGoLeft", editor.canShift(-1)},
            {"canGoRight", editor.canShift(1)}};
}

void LayoutBoardPresenter::select(const QString& id)
{
    // Text that is not a valid id parses to the null id.
    if (!m_parts.document.editingBlocked())
        m_parts.editor.setSelectedID(QUuid::fromString(id));
}

// Refuses a payload that yields no id, an unknown region and a locked board. True means that the
// move was handed to the editor.
bool LayoutBoardPresenter::accept(const QString& payload, const QString& region, double x)
{
    const auto id = LayoutInteraction::sourceID(payload, m_parts.document.isPreview(), m_parts.editor.entries());
    const auto section = fromRawValue<ItemRegion>(region);
    if (!id || !section || m_parts.document.editingBlocked())
        return false;

    const QList<PlacedTile> tiles = row(*section);
    // The item goes before the first tile whose middle lies to the right of x. Two tiles of 40, at
    // -80 and -40, have their middles at -60 and -20: a drop at -70 goes before the first, one at
    // -50 before the second, and one at -10 finds no tile and goes to the end.
    const auto next =
        std::ranges::find_if(tiles, [&](const PlacedTile& tile) { return x < tile.x + tile.icon.width() / 2; });
    // Left of the whole row the search also yields the first tile, so a drop at -90 in that
    // example is caught here and sent to the end. The comparison with end() has to come first,
    // because an empty row has no first tile.
    const bool hasNext = next != tiles.end() && x >= tiles.first().x;
    m_parts.editor.move(*id, *section, hasNext ? std::optional(next->entry.identity.logicalID) : std::nullopt);
    return true;
}

void LayoutBoardPresenter::moveSelection(const QString& region)
{
    const auto entry = m_parts.editor.selectedEntry();
    const auto section = fromRawValue<ItemRegion>(region);
    // Choosing the region that the entry is already in leaves its place in the row alone.
    if (entry && section && entry->region != section)
        m_parts.editor.move(entry->identity.logicalID, *section);
}

void LayoutBoardPresenter::shiftSelection(int offset)
{
    m_parts.editor.shiftSelection(offset);
}

void LayoutBoardPresenter::removeSelection()
{
    m_parts.editor.removeSelection();
}

} // namespace Pellmora

#include "moc_LayoutBoardPresenter.cpp"
