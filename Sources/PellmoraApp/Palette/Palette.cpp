/*
 * Manages the user's spacers and groups: their entries in the configuration, their status items
 * and their editing. Additions and removals are committed at once, while edits go into the draft,
 * show immediately and are saved after a pause. showPalette() is where entries become status
 * items, and it passes on only real differences. After an addition a task waits for the new status
 * item's window, moves it beside its anchor and opens the editor.
 */
#include <PellmoraApp/Palette/Palette.h>

#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Palette/GroupBar.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Layout/Editing/LayoutDraft.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>

namespace Pellmora {
namespace {

constexpr auto pollInterval = 100ms;
// 150 polls of 100 ms make a wait of about 15 seconds.
constexpr int longestReindexWait = 150; // In polls.
constexpr int maximumPlacingAttempts = 3;
constexpr double gapRightOfAnchor = 2;

QUuid logicalID(const LayoutEntry& entry)
{
    return entry.identity.logicalID;
}

/// Sorted by id, so that a change of the layout's order is no change of the status items.
QList<PaletteStatusEntry> paletteEntries(const std::vector<LayoutEntry>& entries)
{
    QList<PaletteStatusEntry> found;
    for (const LayoutEntry& entry : entries) {
        if (entry.palette)
            found.append({logicalID(entry), *entry.palette});
    }
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return Text::uuidString(entry.logicalID); });
    return found;
}

} // namespace

Palette::Palette(Parts parts)
    : m_parts(parts)
    , m_document(parts.document)
{
}

void Palette::click(QUuid id, PaletteClick click)
{
    const std::optional<PaletteItem> item = paletteItem(id);
    if (!item)
        return;

    if (click == PaletteClick::primary) {
        // Goes by the applied preferences. When they ask for a modifier, a plain click on a spacer
        // does nothing.
        if (item->spacer() && m_document.appliedPreferences().spacerSettingsNeedModifier)
            return;
        // An empty group has no bar to show, so its click falls through to the editor, where
        // members can be added.
        if (item->group() && !item->group()->members.empty())
            return m_parts.groupBar.toggleGroupBar(id, false);
    }
    editPalette({.logicalID = id, .anchor = anchorFrame(id), .fromMenuBar = true});
}

std::optional<PaletteItem> Palette::paletteItem(QUuid id) const
{
    const std::vector<LayoutEntry>& entries = m_document.draft().entries;
    // An entry that exists but is no palette item gives none as well, because its `palette` is
    // empty.
    const auto entry = std::ranges::find(entries, id, logicalID);
    return entry == entries.end() ? std::nullopt : entry->palette;
}

std::vector<PaletteGroupEntry> Palette::paletteGroups() const
{
    if (m_document.isPreview())
        return {};
    return Pellmora::paletteGroups(m_document.draft().entries);
}

std::optional<QRectF> Palette::anchorFrame(QUuid id) const
{
    const StatusItem* item = m_parts.host.anchorView(id);
    return item ? item->frame() : std::nullopt;
}

// Showing

void Palette::showSaved()
{
    showPalette(m_document.baseline().entries);
}

void Palette::showPalette(const std::vector<LayoutEntry>& entries)
{
    const QList<PaletteStatusEntry> wanted = paletteEntries(entries);
    // The wanted list is remembered in the same step as it is compared. An equal list leaves the
    // status items untouched, so a commit that concerns other entries doesn't disturb them.
    if (std::exchange(m_shown, wanted) == wanted)
        return;
    // The placement serves one call only and is cleared as it is handed over.
    m_parts.host.apply(wanted, std::exchange(m_placement, std::nullopt));
    m_parts.discovery.republishOwnItems();
}

// Adding

bool Palette::addPaletteItem(PaletteItem::Kind kind, ItemRegion region, const DropAnchor& anchor, RelocationSide side)
{
    if (const auto refusal = additionRefusal(anchor)) {
        m_document.setErrorMessage(refusal);
        return false;
    }

    // The id is chosen here so that the task started below can find the new item again.
    const QUuid id = QUuid::createUuid();
    Configuration edited = m_document.draft();
    LayoutDraft layout{std::move(edited.entries)};
    layout.entries.push_back(PaletteItem::entry(PaletteItem::make(kind), ProductIdentifiers::application, region, id));
    // The entry is appended first and then moved to its place. entryBefore() reads the document's
    // draft, which doesn't hold the new entry yet, so it can't name the entry itself.
    layout.move(id, region, entryBefore(anchor, side, region));
    edited.entries = std::move(layout.entries);

    // Set before the commit, so that a showPalette() during it finds the value, and cleared
    // afterwards, so that a failed commit doesn't leave it to some later item.
    m_placement = placementX(anchor, side);
    const bool added = m_document.commit(std::move(edited));
    m_placement.reset();
    if (added)
        m_tasks.start(placeNewPaletteItem(id, anchor, side));
    return added;
}

std::optional<QString> Palette::additionRefusal(const DropAnchor& anchor) const
{
    if (auto refusal = m_parts.admission.relocationUnavailableReason())
        return refusal;
    if (m_document.editingBlocked() || !m_parts.discovery.observationComplete())
        return L10n::translate(u"请等待菜单栏读取结束。"_s);
    return m_parts.relocation.silentAnchorRefusal(anchor);
}

/// None stands for the end of the section.
std::optional<QUuid> Palette::entryBefore(const DropAnchor& anchor, RelocationSide side, ItemRegion region) const
{
    QList<QUuid> section;
    for (const LayoutEntry& entry : m_document.draft().entries) {
        if (entry.region == region)
            section.append(logicalID(entry));
    }

    // In a section A, B, C, the right of B gives index 2 and so C, and the left of B gives index 1
    // and so B itself. The right of C gives 3, which is the end. An anchor that is no item means
    // the start for right and the end for left, and an item outside the section means the end.
    qsizetype index = side == RelocationSide::right ? 0 : section.size();
    if (const auto* item = std::get_if<DropAnchors::Item>(&anchor)) {
        const qsizetype neighbour = section.indexOf(m_parts.bindings.displayBindings().key(item->id));
        index = neighbour < 0 ? section.size() : neighbour + (side == RelocationSide::right ? 1 : 0);
    }
    return index < section.size() ? std::optional(section[index]) : std::nullopt;
}

std::optional<double> Palette::placementX(const DropAnchor& anchor, RelocationSide side) const
{
    const auto* beside = std::get_if<DropAnchors::Item>(&anchor);
    const auto item = beside ? m_parts.mirror.displayItem(beside->id) : std::nullopt;
    const auto frame = item ? m_parts.mirror.frame(*item) : std::nullopt;
    if (!frame)
        return std::nullopt;
    // For a frame from 100 to 130 the right side gives 132, just past the item, and the left side
    // gives its centre, 115.
    return side == RelocationSide::right ? frame->right() + gapRightOfAnchor : frame->center().x();
}

Task<> Palette::placeNewPaletteItem(QUuid id, DropAnchor anchor, RelocationSide side)
{
    // Until the window is there, the item can't be found in the menu bar or moved.
    co_await m_parts.host.waitForWindows({id});
    for (int attempt = 1;; ++attempt) {
        const std::optional<QUuid> runtimeID = lookUpRuntimeID(id);
        if (runtimeID && m_parts.relocation.relocate(*runtimeID, anchor, side)) {
            co_await m_parts.layout.finished();
            break;
        }
        // A refusal while nothing is being read won't change by waiting, so it ends the attempts.
        // An item not yet found is always worth another try, up to three in all.
        const bool waitingMayHelp = !runtimeID || isReading();
        if (!waitingMayHelp || attempt == maximumPlacingAttempts)
            break;
        co_await waitForReindex();
    }
    // The editor opens even when the move failed, and the frame is read only now, so that the
    // panel hangs from where the item ended up.
    editPalette({.logicalID = id, .anchor = anchorFrame(id)});
}

std::optional<QUuid> Palette::lookUpRuntimeID(QUuid id)
{
    // The lists are brought up to date first, since an item added a moment ago may not be among
    // those on display yet.
    m_parts.discovery.republishOwnItems();
    m_parts.menuBarImages.refreshLivePositions();
    const QList<DiscoveredItem>& items = m_parts.discovery.displayItems();
    const auto item = std::ranges::find(items, std::optional(id), LayoutBoard::paletteID);
    return item == items.end() ? std::nullopt : std::optional(item->id);
}

bool Palette::isReading() const
{
    return m_parts.reindexer.reading() || m_parts.discovery.busy();
}

Task<> Palette::waitForReindex() const
{
    // Ends without a word when the limit is reached, so a caller can't take the reading to be
    // over.
    for (int poll = 0; poll < longestReindexWait && isReading(); ++poll)
        co_await m_parts.clock.sleep(pollInterval);
}

// Editing

bool Palette::acceptsEdits() const
{
    return !m_document.isPreview() && !m_document.editingBlocked();
}

void Palette::updatePalette(QUuid id, const std::function<void(PaletteItem&)>& change)
{
    if (!acceptsEdits() || !paletteItem(id))
        return;

    Configuration edited = m_document.draft();
    // The search can't fail, because paletteItem() has just found this id with a palette item in
    // the same draft.
    change(*std::ranges::find(edited.entries, id, logicalID)->palette);
    if (edited == m_document.draft())
        return;

    // The draft and the status item change at once, and only the save waits. Each further change
    // starts a new pause in place of the old one, so typing a label leads to one save rather than
    // one per letter.
    m_document.setDraft(std::move(edited));
    showPalette(m_document.draft().entries);
    m_save = m_tasks.start(saveAfterPause());
}

Task<> Palette::saveAfterPause()
{
    co_await m_parts.clock.sleep(saveDelay);
    // The document may be blocked when the pause ends. The save then waits for as long as that
    // lasts instead of being dropped.
    while (m_document.editingBlocked())
        co_await m_parts.clock.sleep(pollInterval);
    m_document.persist();
}

void Palette::savePaletteChanges()
{
    // Does something only while a save is waiting. If editing is blocked, the waiting task is
    // kept, and it saves once the block is over.
    if (!m_save.isRunning() || m_document.editingBlocked())
        return;
    m_save = {};
    if (m_document.draft() != m_document.baseline())
        m_document.persist();
}

void Palette::discardChanges()
{
    // The waiting save is dropped before the saved entries are shown again, or it would still
    // write after the discard.
    m_save = {};
    showSaved();
}

void Palette::removePaletteItem(QUuid id)
{
    if (!acceptsEdits() || !paletteItem(id))
        return;

    // The commit below takes the whole draft, earlier unsaved edits included, so the waiting save
    // has nothing left to do.
    m_save = {};
    // The bar hangs from this group's status item, so it is closed before the item goes.
    if (m_parts.secondaryBar.shownGroup() == id)
        m_parts.secondaryBar.dismissSecondaryBar();
    Configuration edited = m_document.draft();
    std::erase_if(edited.entries, [&](const LayoutEntry& entry) { return logicalID(entry) == id; });
    m_document.commit(std::move(edited));
}

} // namespace Pellmora

#include "moc_Palette.cpp"
