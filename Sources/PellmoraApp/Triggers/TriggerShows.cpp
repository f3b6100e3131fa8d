#include <PellmoraApp/Triggers/TriggerShows.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Binding/KeyedItems.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Opening/TemporaryPlacement.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Triggers/TriggerModel.h>

namespace Pellmora {

TriggerShows::TriggerShows(AppModel& model)
    : m_model(model)
{
}

void TriggerShows::wantedItemsChanged()
{
    m_failures.clear();
    reconcileTriggerShows(true);
}

void TriggerShows::reconcileTriggerShows(bool rereadIfMissing)
{
    if (m_model.isPreview())
        return;
    updateHolds();
    m_model.temporaryPlacement().scheduleRehide();

    // With indexing on, the re-indexer finds a newcomer by itself.
    if (rereadIfMissing && !m_model.appliedPreferences().advanced.indexing && wantedItemIsMissing())
        m_tasks.start(reread());
    if (!m_model.triggers().wantedItems().isEmpty() && !m_loop.isRunning())
        m_loop = m_tasks.start(keepShowing());
}

bool TriggerShows::isWanted(const DiscoveredItem& item) const
{
    const auto key = KeyedItems::keyedItem(m_model, item);
    return key && m_model.triggers().wantedItems().contains(*key);
}

bool TriggerShows::wantedItemIsMissing() const
{
    return std::ranges::any_of(m_model.triggers().wantedItems(), [this](const KeyedItem& wanted) {
        return KeyedItems::observedItems(m_model, {&wanted, 1}).isEmpty();
    });
}

void TriggerShows::updateHolds()
{
    TemporaryShows& shows = m_model.temporaryShows();
    for (const TemporaryShows::Entry& entry : QList(shows.entries())) {
        const auto item = m_model.mirror().displayItem(entry.id);
        if (item && isWanted(*item))
            shows.hold(entry.id);
        else
            shows.releaseHold(entry.id);
    }
}

Task<> TriggerShows::reread()
{
    co_await m_model.arrangement().readMenuBarOnce();
    reconcileTriggerShows(false);
}

Task<> TriggerShows::keepShowing()
{
    while (!ThisTask::isCancelled() && !m_model.triggers().wantedItems().isEmpty()) {
        if (const auto id = nextPendingItem(); id && isGoodMoment()) {
            const bool started = showForTrigger(*id);
            if (started)
                co_await m_model.layout().finished();
            if (!m_model.temporaryShows().heldIDs().contains(*id))
                ++m_failures[*id];
            if (started)
                continue;
        }
        co_await m_model.clock().sleep(m_model.power().pollingInterval(retryInterval));
    }
}

std::optional<QUuid> TriggerShows::nextPendingItem() const
{
    const LayoutBoard::Sections sections = m_model.mirror().liveMirror();
    const auto silent = m_model.discovery().unansweredProcessIDs();
    for (const DiscoveredItem& item : sections.value(ItemRegion::alwaysHidden) + sections.value(ItemRegion::hidden)) {
        if (isWanted(item) && !m_model.temporaryShows().contains(item.id) && !silent.contains(item.processID)
            && m_failures.value(item.id) < maximumFailures)
            return item.id;
    }
    return std::nullopt;
}

bool TriggerShows::isGoodMoment() const
{
    return m_model.arrangement().isUndisturbed() && !m_model.layout().busy()
           && !m_model.admission().relocationUnavailableReason() && !m_model.itemOpener().hasPendingOpen()
           && m_model.discovery().observationComplete();
}

bool TriggerShows::showForTrigger(const QUuid& id)
{
    TemporaryPlacement& placement = m_model.temporaryPlacement();
    const auto home = placement.neighborPlacement(id);
    if (!home)
        return false;

    TemporaryShows& shows = m_model.temporaryShows();
    shows.add(id, home->anchor, home->side);
    shows.hold(id);
    if (placement.showItemWhereItFits(id, true) || !m_model.layout().busy()) {
        shows.remove(id);
        return false;
    }
    m_moving = id;
    shows.reanchor(id, home->anchor, home->side);
    return true;
}

void TriggerShows::relocationFinished(bool completed)
{
    const auto id = std::exchange(m_moving, std::nullopt);
    if (id && completed)
        m_model.temporaryShows().markShown(*id, std::nullopt, m_model.clock().now());
    else if (id)
        m_model.temporaryShows().remove(*id);
}

void TriggerShows::layoutBecameIdle()
{
    // A move that was refused at the last moment reports no result.
    relocationFinished(false);
}

QList<SectionAssignment> TriggerShows::arrangeable(QList<SectionAssignment> assignments) const
{
    const QList<QUuid> held = m_model.temporaryShows().heldIDs();
    assignments.removeIf([&](const SectionAssignment& assignment) { return held.contains(assignment.item.runtimeID); });
    return assignments;
}

void TriggerShows::settleStrandedShows()
{
    if (m_model.temporaryShows().strandedIDs().isEmpty())
        return;
    const auto rows = m_model.mirror().liveRows();
    const QList<SectionAssignment> assignments = m_model.bindings().sectionBinding().assignments;
    m_model.temporaryShows().settleStranded([&](const QUuid& id) {
        return std::ranges::any_of(assignments, [&](const SectionAssignment& assignment) {
            return assignment.item.runtimeID == id && rows.value(assignment.region).contains(id);
        });
    });
}

void TriggerShows::stop()
{
    m_tasks.cancelAll();
    m_moving.reset();
}

} // namespace Pellmora
