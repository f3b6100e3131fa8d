/*
 * Moves menu bar items into their assigned sections, one planned placement at a time. It prepares
 * the driver, plans from the observed order, may first make room in an overflowing bar, and then
 * carries out each placement against a fresh observation. The outcome rests on the order observed
 * at the end, not on the count of successful steps. The run object is shared and holds the step
 * counts, while the failure memory decides which items are left alone for now.
 */
#include <PellmoraCore/Layout/Coordinator/ArrangementRun.h>

#include <PellmoraCore/Layout/Coordinator/MoveFailureMemory.h>
#include <PellmoraCore/Layout/Coordinator/OverflowJump.h>

namespace Pellmora {

namespace {

// Collects the items the driver is to prepare for: the assigned ones and, with an overflow, the
// bar's end and the entry if there is one.
QList<LayoutItemReference> bindingOf(const QList<SectionAssignment>& assignments,
                                     const std::optional<LayoutOverflow>& overflow)
{
    QList<LayoutItemReference> binding;
    for (const auto& assignment : assignments)
        binding.append({assignment.item.runtimeID});
    if (overflow)
        binding.append(overflow->barEnd);
    if (overflow && overflow->entry)
        binding.append(*overflow->entry);
    return binding;
}

/// An item whose anchor failed to reach the section would only follow it astray.
bool anchorIsInPlace(const LayoutPlacement& placement, const LayoutOrder& order)
{
    // An anchor without a runtime ID needs no check.
    return !placement.anchor.runtimeID() || LayoutArrangement::region(placement.anchor, order) == placement.region;
}

} // namespace

ArrangementRun::ArrangementRun(LayoutRun& run, MoveFailureMemory& failures, Progress progress)
    : m_run(run)
    , m_failures(failures)
    , m_progress(std::move(progress))
{
}

Task<LayoutOutcome> ArrangementRun::perform(QList<SectionAssignment> assignments,
                                            std::optional<LayoutOverflow> overflow)
{
    m_run.checkCancellation();
    const auto order = (co_await m_run.driver.prepare(bindingOf(assignments, overflow))).order();
    // Both boundaries are required, because without them the sections cannot be told apart.
    if (!order.contains(LayoutNodeID::alwaysBoundary()) || !order.contains(LayoutNodeID::hiddenBoundary()))
        co_return LayoutOutcome::failed(u"分区边界不可用。"_s);

    m_failures.prune(order, m_run.clock.now());
    plan(std::move(assignments), order);
    if (overflow)
        co_await makeRoom(*overflow, order);

    // Counted only now, since making room may have replaced the plan.
    m_run.totalSteps = static_cast<int>(m_plan.size());
    reportProgress();
    for (const auto& placement : std::as_const(m_plan)) {
        m_run.checkCancellation();
        // With the entry stranded, the remaining placements are dropped and the run ends as
        // failed.
        if (m_entryStranded)
            break;
        co_await carryOut(placement);
    }

    const auto finalOrder = co_await m_run.observeOrder();
    if (m_entryStranded)
        co_return LayoutOutcome::failed(
            u"Pellmora 图标被挡进了隐藏区，没能挪回。请显示隐藏项目后，按住 ⌘ 把图标拖到控制中心左侧。"_s);
    // Skipped or failed placements do not decide this directly: what counts is whether anything in
    // the chain is still pending.
    const bool isArranged = LayoutArrangement::pending(m_chain, finalOrder, m_managed).isEmpty();
    co_return isArranged ? LayoutOutcome::completed() : LayoutOutcome::incomplete();
}

void ArrangementRun::plan(QList<SectionAssignment> assignments, const LayoutOrder& order)
{
    // Items no longer in the order are counted as skipped and removed before the chain is built,
    // so no placement refers to them.
    m_run.skipped = static_cast<int>(assignments.removeIf([&](const SectionAssignment& assignment) {
        return !order.contains(LayoutNodeID::item(assignment.item.runtimeID));
    }));
    m_chain = LayoutArrangement::chain(assignments);
    m_managed = LayoutArrangement::managed(m_chain);
    m_plan = LayoutArrangement::plan(m_chain, order);
}

Task<> ArrangementRun::makeRoom(LayoutOverflow overflow, LayoutOrder order)
{
    // The jump is made only if the failure memory permits it and the plan has more crossings than
    // the allowance; an equal number is not enough.
    if (!m_failures.allowsOverflowJump(m_run.clock.now())
        || LayoutArrangement::crossings(m_plan, order) <= LayoutArrangement::overflowCrossings)
        co_return;

    OverflowJump jump(m_run, m_failures, overflow, m_managed);
    if (!co_await jump.clearVisibleSection(order))
        co_return;
    m_entryStranded = jump.entryStranded();
    co_await m_run.clock.sleep(LayoutArrangement::overflowSettle);
    // The jump has changed the order, so the first plan is stale. The new one is made after the
    // pause, from a fresh observation.
    m_plan = LayoutArrangement::plan(m_chain, co_await m_run.observeOrder());
}

Task<> ArrangementRun::carryOut(LayoutPlacement placement)
{
    const auto order = co_await m_run.observeOrder();
    // Earlier moves may have put the item in place already or left its anchor astray. Such a
    // placement, or one that is cooling down, is passed over without recording a failure.
    if (LayoutArrangement::holds(placement, order, m_managed) || !anchorIsInPlace(placement, order)
        || m_failures.coolingDown(placement.target, m_run.clock.now()))
        co_return;

    const bool placed = co_await ItemPlacer(m_run).placeOrReturn(placement, order, ItemPlacer::Fallback::targetSection);
    // A reported success is not enough: the placement must also hold in a new observation, or it
    // is remembered as a failure.
    if (!placed || !LayoutArrangement::holds(placement, co_await m_run.observeOrder(), m_managed)) {
        m_failures.recordFailure(placement.target, m_run.clock.now());
        co_return;
    }
    m_failures.recordSuccess(placement.target);
    // Passed over and failed placements do not count, so progress can end below the total.
    ++m_run.verifiedSteps;
    reportProgress();
}

void ArrangementRun::reportProgress() const
{
    if (m_progress)
        m_progress(m_run.verifiedSteps, m_run.totalSteps);
}

} // namespace Pellmora
