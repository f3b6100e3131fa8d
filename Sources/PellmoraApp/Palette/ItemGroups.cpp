/*
 * Keeps group membership in the configuration and brings the real menu bar items in line with it.
 * addToGroup() commits the membership together with the new saved place, then queues a move that a
 * single worker carries out later. If that move fails, the worker removes the member again and
 * restores the place noted before the commit. Saved entries are found by logical id, members by
 * keyed item and live items by run-time id, so most steps begin by translating one into another.
 */
#include <PellmoraApp/Palette/ItemGroups.h>

#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Layout/Editing/LayoutDraft.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {
namespace {

// Only a refused start is tried again. A move that has started and then fails is not repeated.
constexpr int maximumMoveAttempts = 2;

// Gives null for an unknown id and for an entry that is not a group. The pointer leads into
// `configuration` and must not be used after its entries have been moved away.
PaletteGroup* findGroup(Configuration& configuration, QUuid groupID)
{
    for (LayoutEntry& entry : configuration.entries) {
        if (entry.identity.logicalID == groupID && entry.palette)
            return entry.palette->group();
    }
    return nullptr;
}

} // namespace

ItemGroups::ItemGroups(Parts parts)
    : m_parts(parts)
    , m_document(parts.document)
{
}

// Lookups

QSet<QUuid> ItemGroups::groupedRuntimeIDs() const
{
    // The configuration knows members by key only, so the keys are gathered first and then matched
    // with the items on display.
    QSet<KeyedItem> grouped;
    for (const auto& [entry, group] : paletteGroups(m_document.draft().entries))
        grouped.unite({group.members.begin(), group.members.end()});

    QSet<QUuid> ids;
    for (const DiscoveredItem& item : m_parts.discovery.displayItems()) {
        if (const auto keyed = KeyedItems::keyedItem(m_parts.bindings, item); keyed && grouped.contains(*keyed))
            ids.insert(item.id);
    }
    return ids;
}

QList<DiscoveredItem> ItemGroups::groupCandidates() const
{
    const LayoutBoard::Sections sections = m_parts.mirror.liveMirror();
    QList<DiscoveredItem> candidates;
    for (const ItemRegion region : LayoutBoard::regionsLeftToRight)
        candidates += sections.value(region);

    const QSet<QUuid> grouped = groupedRuntimeIDs();
    // An item without a key could not be written into a group, so it is not offered.
    candidates.removeIf(
        [&](const auto& item) { return grouped.contains(item.id) || !KeyedItems::keyedItem(m_parts.bindings, item); });
    return candidates;
}

bool ItemGroups::isGroupMember(QUuid runtimeID) const
{
    // This reads the baseline, not the draft, so a membership counts only once it is saved.
    // hideMember() relies on that.
    const auto keyed = reference(runtimeID);
    return keyed && groupContaining(m_document.baseline().entries, *keyed);
}

QList<DiscoveredItem> ItemGroups::members(QUuid groupID) const
{
    const std::optional<PaletteItem> item = m_parts.palette.paletteItem(groupID);
    if (!item || !item->group())
        return {};
    return KeyedItems::observedItems(m_parts.bindings, m_parts.discovery, item->group()->members);
}

std::optional<KeyedItem> ItemGroups::reference(QUuid runtimeID) const
{
    const auto item = m_parts.mirror.displayItem(runtimeID);
    return item ? KeyedItems::keyedItem(m_parts.bindings, *item) : std::nullopt;
}

std::optional<KeyedItem> ItemGroups::editableReference(QUuid runtimeID) const
{
    return m_document.isPreview() || m_document.editingBlocked() ? std::nullopt : reference(runtimeID);
}

std::optional<ItemGroups::Place> ItemGroups::savedPlace(QUuid runtimeID) const
{
    const QUuid logicalID = m_parts.bindings.displayBindings().key(runtimeID);
    std::optional<Place> place;
    // Finds the entry, then the next one of the same region, skipping others. With A in region 1,
    // B in region 2 and C in region 1, the place of A is "before C", while C has nothing after it
    // and gets a place without `before`, which means the end.
    for (const LayoutEntry& entry : m_document.draft().entries) {
        if (entry.identity.logicalID == logicalID)
            place = Place{logicalID, entry.region};
        else if (place && entry.region == place->region)
            return Place{logicalID, entry.region, entry.identity.logicalID};
    }
    return place;
}

bool ItemGroups::isAlwaysHidden(QUuid runtimeID) const
{
    // Asks where the item really stands, which may differ from where it is saved.
    return m_parts.mirror.liveRows().value(ItemRegion::alwaysHidden).contains(runtimeID);
}

// Membership

bool ItemGroups::addToGroup(QUuid groupID, QUuid runtimeID)
{
    Configuration edited = m_document.draft();
    PaletteGroup* group = findGroup(edited, groupID);
    const auto member = editableReference(runtimeID);
    // An item belongs to one group at most, so a member of any group is turned away, this group
    // included.
    if (!group || !member || groupContaining(edited.entries, *member))
        return false;

    // An item that already stands in the always-hidden section needs no move, so a ban on lasting
    // moves doesn't keep it out.
    const bool needsMove = !isAlwaysHidden(runtimeID);
    auto refusal = m_parts.relocation.silentTargetRefusal(runtimeID);
    if (!refusal && needsMove)
        refusal = m_parts.admission.lastingRelocationRefusal();
    if (refusal) {
        m_document.setErrorMessage(refusal);
        return false;
    }

    group->add(*member);
    // This must be read before the commit, which puts the entry in the always-hidden region. Read
    // later, it would give that region, and an undo would have nothing to go back to.
    const std::optional<Place> formerPlace = savedPlace(runtimeID);
    const auto hiddenAway = [](const Place& place) { return Place{place.logicalID, ItemRegion::alwaysHidden}; };
    if (!commit(std::move(edited), formerPlace.transform(hiddenAway)))
        return false;
    // The move is queued only after the commit, because hideMember() takes an item that is no
    // saved member for one that needs no work.
    if (needsMove)
        queueGroupMove({runtimeID, *member, formerPlace});
    return true;
}

bool ItemGroups::removeFromGroup(QUuid groupID, QUuid runtimeID)
{
    Configuration edited = m_document.draft();
    PaletteGroup* group = findGroup(edited, groupID);
    const auto member = editableReference(runtimeID);
    if (!group || !member || !group->contains(*member))
        return false;

    // No move is queued. If the item's move is still waiting in the queue, hideMember() notices
    // that the membership is gone and leaves the item alone.
    group->remove(*member);
    return m_document.commit(std::move(edited));
}

/// Commits with one entry put in another place.
bool ItemGroups::commit(Configuration configuration, const std::optional<Place>& place)
{
    if (place) {
        // The entries are lent to the layout draft and taken back after the move, so the
        // configuration has none in between.
        LayoutDraft layout{std::move(configuration.entries)};
        layout.move(place->logicalID, place->region, place->before);
        configuration.entries = std::move(layout.entries);
    }
    return m_document.commit(std::move(configuration));
}

// The queue of moves

void ItemGroups::queueGroupMove(Move move)
{
    m_moves.push_back(std::move(move));
    // One worker at a time keeps the moves in order. A running worker reaches the new move by
    // itself, since it goes on until the queue is empty.
    if (!m_worker.isRunning())
        m_worker = m_tasks.start(workOffMoves());
}

Task<> ItemGroups::workOffMoves()
{
    for (; !m_moves.empty(); m_moves.pop_front()) {
        const Move move = m_moves.front();
        if (!co_await hideMember(move.runtimeID)) {
            // Other work may have begun since the move failed, so the undo waits for it to end
            // before it changes the configuration.
            co_await waitForOperations();
            undoGroupAdd(move);
        }
    }
}

Task<bool> ItemGroups::hideMember(QUuid runtimeID)
{
    for (int attempt = 0; attempt < maximumMoveAttempts; ++attempt) {
        // Both waits are repeated for each attempt, since a refusal may be due to work that was
        // still going on. Membership is checked after them because the user may have removed the
        // item meanwhile, and that counts as success.
        co_await waitForOperations();
        co_await m_parts.palette.waitForReindex();
        if (!isGroupMember(runtimeID))
            co_return true;
        if (m_parts.relocation.relocate(runtimeID, DropAnchors::AlwaysBoundary{}, RelocationSide::left)) {
            const std::optional<LayoutResult> result = co_await m_parts.layout.finished();
            co_return result && result->outcome == LayoutOutcome::completed();
        }
    }
    co_return false;
}

Task<> ItemGroups::waitForOperations() const
{
    co_await m_parts.layout.finished();
    co_await m_parts.sections.waitUntilIdle();
}

void ItemGroups::undoGroupAdd(const Move& move)
{
    // Starts from the present draft rather than the one from before the addition, so edits made in
    // the meantime survive. The group is looked up by its member, and if there is none, nothing is
    // left to undo.
    Configuration edited = m_document.draft();
    const std::optional<QUuid> groupID = groupContaining(edited.entries, move.member);
    if (m_document.isPreview() || !groupID)
        return;

    findGroup(edited, *groupID)->remove(move.member);
    if (commit(std::move(edited), move.formerPlace))
        m_document.setErrorMessage(L10n::translate(u"没能把项目移到“始终隐藏”，它没有加入项目组。可以再试一次。"_s));
}

} // namespace Pellmora
