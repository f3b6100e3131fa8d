/*
 * Keeps a loop running while triggers want items, and moves hidden ones into view one after
 * another. Each show is entered and held in TemporaryShows before its move starts, and the
 * layout's reports then mark it shown or remove it. The loop reads the outcome from the held ids
 * and counts a failure when the item is no longer among them. m_moving names the item whose move
 * is under way, and m_failures decides which items are still tried.
 */
#include <PellmoraApp/Triggers/TriggerShows.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Opening/TemporaryPlacement.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Triggers/TriggerModel.h>

namespace Pellmora {

TriggerShows::TriggerShows(Parts parts)
    : m_parts(parts)
{
}

void TriggerShows::wantedItemsChanged()
{
    // Every item gets its full number of attempts again, also one that giveUp had set to the
    // maximum.
    m_failures.clear();
    reconcileTriggerShows(true);
}

void TriggerShows::reconcileTriggerShows(bool rereadIfMissing)
{
    if (m_parts.document.isPreview())
        return;
    // Holds are brought up to date first, so that the rehide is scheduled with the released shows
    // already released.
    updateHolds();
    m_parts.temporaryPlacement.scheduleRehide();

    // With indexing on, the re-indexer finds a newcomer by itself.
    if (rereadIfMissing && !m_parts.document.appliedPreferences().advanced.indexing && wantedItemIsMissing())
        m_tasks.start(reread());
    // The loop ends by itself once nothing is wanted, so it is started here again, but never a
    // second time beside a running one.
    if (!m_parts.triggers.wantedItems().isEmpty() && !m_loop.isRunning())
        m_loop = m_tasks.start(keepShowing());
}

bool TriggerShows::isWanted(const DiscoveredItem& item) const
{
    // An item for which the bindings yield no key cannot be wanted.
    const auto key = KeyedItems::keyedItem(m_parts.bindings, item);
    return key && m_parts.triggers.wantedItems().contains(*key);
}

bool TriggerShows::wantedItemIsMissing() const
{
    return std::ranges::any_of(m_parts.triggers.wantedItems(), [this](const KeyedItem& wanted) {
        // Each key is looked up alone, because a joint lookup that found something would not tell
        // that another key had no match.
        return KeyedItems::observedItems(m_parts.bindings, m_parts.discovery, {&wanted, 1}).isEmpty();
    });
}

void TriggerShows::updateHolds()
{
    TemporaryShows& shows = m_parts.temporaryShows;
    // Iterates over a copy, so that holding and releasing may alter the entries during the loop.
    for (const TemporaryShows::Entry& entry : QList(shows.entries())) {
        const auto item = m_parts.mirror.displayItem(entry.id);
        if (item && isWanted(*item))
            shows.hold(entry.id);
        else
            shows.releaseHold(entry.id);
    }
}

Task<> TriggerShows::reread()
{
    co_await m_parts.arrangement.readMenuBarOnce();
    // False prevents a further reread; otherwise an item that stays absent would have the menu bar
    // read over and over.
    reconcileTriggerShows(false);
}

Task<> TriggerShows::keepShowing()
{
    while (!ThisTask::isCancelled() && !m_parts.triggers.wantedItems().isEmpty()) {
        if (const auto id = nextPendingItem(); id && isGoodMoment()) {
            const bool started = showForTrigger(*id);
            if (started)
                co_await m_parts.layout.finished();
            // The hold is gone when showForTrigger took the show back, or when relocationFinished
            // removed it after a move that did not complete. Either counts as one failure.
            if (!m_parts.temporaryShows.heldIDs().contains(*id))
                ++m_failures[*id];
            // After a move the next item follows at once. Without one, the loop sleeps first, so a
            // refusal is not repeated in a tight circle.
            if (started)
                continue;
        }
        co_await m_parts.clock.sleep(m_parts.power.pollingInterval(retryInterval));
    }
}

std::optional<QUuid> TriggerShows::nextPendingItem() const
{
    const LayoutBoard::Sections sections = m_parts.mirror.liveMirror();
    const auto silent = m_parts.discovery.unansweredProcessIDs();
    // Always hidden items come before hidden ones. An id without an entry in m_failures counts as
    // 0, so an item is tried at 0, 1 and 2 failures and passed over at 3.
    for (const DiscoveredItem& item : sections.value(ItemRegion::alwaysHidden) + sections.value(ItemRegion::hidden)) {
        if (isWanted(item) && !m_parts.temporaryShows.contains(item.id) && !silent.contains(item.processID)
            && m_failures.value(item.id) < maximumFailures)
            return item.id;
    }
    return std::nullopt;
}

bool TriggerShows::isGoodMoment() const
{
    return m_parts.arrangement.isUndisturbed() && !m_parts.layout.busy()
           && !m_parts.admission.relocationUnavailableReason() && !m_parts.itemOpener.hasPendingOpen()
           && m_parts.discovery.observationComplete();
}

bool TriggerShows::showForTrigger(const QUuid& id)
{
    TemporaryPlacement& placement = m_parts.temporaryPlacement;
    // The neighbour is looked up while the item still stands in its old place, since it is the
    // anchor recorded for the show.
    const auto home = placement.neighborPlacement(id);
    if (!home)
        return false;

    TemporaryShows& shows = m_parts.temporaryShows;
    shows.add(id, home->anchor, home->side);
    shows.hold(id);
    // A move counts as started only if the call returns false and the layout is busy afterwards.
    // In all other cases the show just added is removed again.
    if (placement.showItemWhereItFits(id, true) || !m_parts.layout.busy()) {
        shows.remove(id);
        return false;
    }
    m_moving = id;
    shows.reanchor(id, home->anchor, home->side);
    return true;
}

void TriggerShows::relocationFinished(bool completed)
{
    // Taking the id out makes each move count once: after a completed move, the call from
    // layoutBecameIdle finds no id and leaves the show alone. Moves that were not started here
    // find none either.
    const auto id = std::exchange(m_moving, std::nullopt);
    if (id && completed)
        m_parts.temporaryShows.markShown(*id, std::nullopt, m_parts.clock.now());
    else if (id)
        m_parts.temporaryShows.remove(*id);
}

void TriggerShows::layoutBecameIdle()
{
    // A move that was refused at the last moment reports no result.
    relocationFinished(false);
}

QList<SectionAssignment> TriggerShows::arrangeable(QList<SectionAssignment> assignments) const
{
    const QList<QUuid> held = m_parts.temporaryShows.heldIDs();
    assignments.removeIf([&](const SectionAssignment& assignment) { return held.contains(assignment.item.runtimeID); });
    return assignments;
}

void TriggerShows::settleStrandedShows()
{
    if (m_parts.temporaryShows.strandedIDs().isEmpty())
        return;
    const auto rows = m_parts.mirror.liveRows();
    const QList<SectionAssignment> assignments = m_parts.bindings.sectionBinding().assignments;
    // A stranded item is settled when the live row of the very region that its assignment names
    // contains it.
    m_parts.temporaryShows.settleStranded([&](const QUuid& id) {
        return std::ranges::any_of(assignments, [&](const SectionAssignment& assignment) {
            return assignment.item.runtimeID == id && rows.value(assignment.region).contains(id);
        });
    });
}

void TriggerShows::stop()
{
    m_tasks.cancelAll();
    // A late report of a move then finds no id and changes no show.
    m_moving.reset();
}

} // namespace Pellmora
