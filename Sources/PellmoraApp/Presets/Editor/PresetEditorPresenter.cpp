/*
 * Holds a draft of one preset and describes it to the view as three regions and a palette of
 * pieces left out. The view's calls change the draft and then refresh, so that the description is
 * built anew from it. Pieces travel as payload texts and zones as ids, which drop and shift turn
 * back into items and regions. Saving and deleting go through the preset library and end in
 * finish, which closes the sheet on success and otherwise keeps it open with the reason.
 */
#include <PellmoraApp/Presets/Editor/PresetEditorPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/ItemGlyph.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Presets/Editor/PresetPayload.h>
#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraApp/Settings/EditorFailure.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Presets/PresetRules.h>
#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

namespace Pellmora {
namespace {

/// None is the palette.
using Zone = std::optional<ItemRegion>;

// The order here is that of the columns and of the entries in each piece's menu.
constexpr std::array regions{ItemRegion::visible, ItemRegion::hidden, ItemRegion::alwaysHidden};

QString zoneID(Zone zone)
{
    // The palette's id must not be the raw value of a region, since drop takes an id that names no
    // region for the palette.
    return zone ? QString(rawValue(*zone)) : u"palette"_s;
}

QString zoneTitle(Zone zone)
{
    if (!zone)
        return L10n::translate(u"不在预设里"_s);
    switch (*zone) {
    case ItemRegion::visible: return L10n::translate(u"显示的项目"_s);
    case ItemRegion::hidden: return L10n::translate(u"隐藏项目"_s);
    case ItemRegion::alwaysHidden: return L10n::translate(u"始终隐藏"_s);
    }
    std::unreachable();
}

/// The context menu of a piece, whose values are the zones that it can go to.
QVariantList movesFrom(Zone zone)
{
    QVariantList entries;
    const auto add = [&](Zone target, const QString& title) {
        entries.append(ViewRecord{{u"value"_s, zoneID(target)}, {u"title"_s, title}});
    };
    for (const ItemRegion region : regions) {
        // An empty zone equals no region, so a palette piece is offered all three. A piece in the
        // hidden region gets the other two, then a separator and the way out of the preset.
        if (region != zone)
            add(region, L10n::format(u"移到“%@”"_s, zoneTitle(region)));
    }
    if (zone) {
        entries.append(ViewRecord{{u"separator"_s, true}});
        add(std::nullopt, L10n::translate(u"移出预设"_s));
    }
    return entries;
}

// What item tiles and the marker have in common, so that both reach the view as records with the
// same keys.
struct Piece {
    QString payload;
    QString name;
    QString tip;
    Zone zone;
    QString detail{};
    QVariant glyph{}; ///< Only of an item that is running.

    [[nodiscard]] ViewRecord record() const
    {
        return {{u"id"_s, payload},
                {u"isMarker"_s, payload == PresetPayload::others},
                {u"name"_s, name},
                {u"detail"_s, detail},
                {u"tip"_s, tip},
                {u"glyph"_s, glyph},
                {u"place"_s, zoneTitle(zone)},
                {u"moves"_s, movesFrom(zone)}};
    }
};

} // namespace

PresetEditorPresenter::PresetEditorPresenter(Parts parts, QObject* parent)
    : Presenter(parent)
    , m_parts(parts)
{
    follow(parts.document, parts.menuBarImages);
}

ViewRecord PresetEditorPresenter::describe() const
{
    // The palette is worked out only while the sheet is open, as it takes a pass over all
    // candidates.
    return {
        {u"isOpen"_s, m_isOpen},
        {u"isNew"_s, m_isNew},
        {u"name"_s, m_draft.name},
        {u"note"_s, m_draft.note},
        {u"symbol"_s, m_draft.symbol},
        {u"shownSymbol"_s, PresetLibrary::presetSymbol(m_draft)},
        {u"regions"_s, viewRecords(regions, [this](ItemRegion region) { return describeRegion(region); })},
        {u"palette"_s, m_isOpen ? describePalette() : QVariantList()},
        {u"failure"_s, m_failure},
        {u"blockedReason"_s, m_parts.document.preferenceEditingBlockedReason().value_or(QString())},
        {u"deletionRefusal"_s, m_parts.presetLibrary.presetDeletionRefusal(m_draft).value_or(QString())},
    };
}

ViewRecord PresetEditorPresenter::describeRegion(ItemRegion region) const
{
    QVariantList pieces = viewRecords(m_draft.items(region), [this](const auto& item) { return describeTile(item); });
    // The marker comes after the tiles because the items it stands for are placed at the end of
    // the region.
    if (m_isOpen && m_draft.others == region)
        pieces.append(describeMarker());
    return {{u"id"_s, zoneID(region)}, {u"title"_s, zoneTitle(region)}, {u"pieces"_s, pieces}};
}

QVariantList PresetEditorPresenter::describePalette() const
{
    QVariantList pieces;
    if (!m_draft.others)
        pieces.append(describeMarker());
    const PresetLibrary& library = m_parts.presetLibrary;
    for (const DiscoveredItem& candidate : library.presetCandidates()) {
        // Skips candidates that yield no preset item, and those the draft already has in a region,
        // so that no piece shows up twice.
        if (const auto item = library.presetItem(candidate); item && !m_draft.region(*item))
            pieces.append(describeTile(*item));
    }
    return pieces;
}

ViewRecord PresetEditorPresenter::describeTile(const KeyedItem& item) const
{
    Piece tile{.payload = PresetPayload::of(item), .name = {}, .tip = {}, .zone = m_draft.region(item)};
    // An item that is running supplies its own name and glyph. Otherwise the name is that of the
    // installed application, or the bundle identifier if none is found, and the glyph stays empty.
    if (const auto running = m_parts.presetLibrary.presetObservation(item)) {
        tile.name = tile.tip = LayoutBoard::displayName(*running);
        tile.glyph = itemGlyph(*running, m_parts.menuBarImages);
    } else {
        const auto application = m_parts.installedApplications.find(item.bundleIdentifier);
        tile.name = application ? application->name : item.bundleIdentifier;
        tile.tip = L10n::format(u"%@（暂时不在菜单栏上）"_s, tile.name);
    }
    return tile.record();
}

ViewRecord PresetEditorPresenter::describeMarker() const
{
    // The count is taken against the layout draft's entries and shown only when the marker lies in
    // a region. In the palette it has no detail.
    const int count = PresetRules::othersCount(m_draft, m_parts.document.draft().entries);
    const QString counted = count == 1 ? L10n::translate(u"1 项"_s) : L10n::format(u"%@ 项"_s, count);
    return Piece{.payload = PresetPayload::others,
                 .name = L10n::translate(u"其余菜单栏项目"_s),
                 .tip = L10n::translate(u"预设里没放的菜单栏项目排在这一栏的末尾"_s),
                 .zone = m_draft.others,
                 .detail = m_draft.others ? counted : QString()}
        .record();
}

void PresetEditorPresenter::open(PresetEditorRequest request)
{
    m_draft = std::move(request.preset);
    m_isNew = request.isNew;
    m_isOpen = true;
    refresh();
}

void PresetEditorPresenter::close()
{
    m_isOpen = false;
    // The draft and the failure are cleared together, so the next preset starts without the
    // message of this one.
    m_draft = {};
    m_failure.clear();
    refresh();
}

void PresetEditorPresenter::save()
{
    // Return gets here even while the button is disabled.
    if (m_isOpen && !m_parts.document.preferenceEditingBlockedReason())
        finish(m_parts.presetLibrary.savePreset(m_draft));
}

void PresetEditorPresenter::deletePreset()
{
    finish(m_parts.presetLibrary.deletePreset(m_draft.id));
}

void PresetEditorPresenter::finish(bool succeeded)
{
    if (succeeded)
        return close();
    // The sheet stays open with the draft intact, so the user can correct it and try again.
    m_failure = editorFailure(m_parts.document);
    refresh();
}

void PresetEditorPresenter::setName(const QString& name)
{
    m_draft.name = name;
    refresh();
}

void PresetEditorPresenter::setNote(const QString& note)
{
    m_draft.note = note;
    refresh();
}

void PresetEditorPresenter::setSymbol(const QString& symbol)
{
    m_draft.symbol = symbol;
    refresh();
}

void PresetEditorPresenter::addItemsNormallyIn(const QString& zone)
{
    // An id that names no region, such as that of the palette, leaves the draft as it is.
    if (const Zone region = fromRawValue<ItemRegion>(zone))
        m_draft = PresetRules::addingItemsNormally(*region, m_draft, m_parts.document.draft().entries);
    refresh();
}

bool PresetEditorPresenter::drop(const QString& payload, const QString& zone, const QString& before)
{
    // An empty region means the palette. The marker needs its own case, since its payload doesn't
    // parse as an item: dropped on the palette, it leaves the preset with no region for the
    // others. An item goes into the region or, on the palette, out of the draft. Any other text
    // changes nothing and is refused only over a region.
    const Zone region = fromRawValue<ItemRegion>(zone);
    const auto item = PresetPayload::item(payload);
    if (payload == PresetPayload::others)
        m_draft.others = region;
    else if (item && region)
        m_draft.place(*item, *region, PresetPayload::item(before));
    else if (item)
        m_draft.remove(*item);
    else
        return !region;
    refresh();
    return true;
}

void PresetEditorPresenter::shift(const QString& payload, bool forward)
{
    const auto item = PresetPayload::item(payload);
    // The marker and items outside every region have no neighbours to change places with, so they
    // end here.
    const Zone region = item ? m_draft.region(*item) : Zone();
    if (!region)
        return;
    const std::vector<KeyedItem>& items = m_draft.items(*region);
    const auto position = std::ranges::find(items, *item);
    // Placing puts one item in front of another, so a step forward moves the neighbour instead. In
    // A, B, C, moving B forward puts C before B and gives A, C, B. Moving B back puts it before A
    // and gives B, A, C. At either end nothing moves.
    if (forward && position + 1 != items.end())
        m_draft.place(position[1], *region, item);
    else if (!forward && position != items.begin())
        m_draft.place(*item, *region, position[-1]);
    refresh();
}

} // namespace Pellmora

#include "moc_PresetEditorPresenter.cpp"
