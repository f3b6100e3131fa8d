/*
 * Guards the live bar with two flags. A request first passes `admission`, then `operate` resets
 * the shared run, awaits the work through `outcomeOf`, which turns exceptions into outcomes, and
 * lets `end` finish with the driver before the result is built. `m_active` keeps a second request
 * out meanwhile. `m_inputReleasePending` outlives the operation: a `CleanupFailure` sets it, and
 * only a successful `confirmInputReleased` clears it.
 */
#include <PellmoraCore/Layout/Coordinator/LayoutCoordinator.h>

#include <PellmoraCore/Layout/Coordinator/ArrangementRun.h>
#include <PellmoraCore/Layout/Coordinator/ItemPlacer.h>
#include <PellmoraCore/Layout/Coordinator/RelocationRun.h>
#include <PellmoraFoundation/Tasks/Failure.h>

namespace Pellmora {

LayoutCoordinator::LayoutCoordinator(LayoutDriving& driver, Clock& clock)
    : m_run{driver, clock}
{
}

Task<LayoutResult> LayoutCoordinator::arrange(QList<SectionAssignment> assignments,
                                              std::optional<LayoutOverflow> overflow, bool paused, Progress progress)
{
    // Refusals return before `operate`, so they leave the counters of the last operation untouched
    // and never reach the driver.
    if (const auto refused = admission(paused))
        co_return *refused;
    if (assignments.isEmpty())
        co_return refusal(LayoutOutcome::blocked(u"没有可整理的运行身份绑定。"_s));

    ArrangementRun arrangement(m_run, m_failures, std::move(progress));
    co_return co_await operate(arrangement.perform(std::move(assignments), overflow));
}

Task<LayoutResult> LayoutCoordinator::relocate(LayoutItemReference target, LayoutAnchor anchor, RelocationSide side,
                                               bool paused)
{
    if (const auto refused = admission(paused))
        co_return *refused;

    RelocationRun relocation(m_run);
    co_return co_await operate(relocation.relocate(target, anchor, side));
}

Task<ShelfSpacerResult> LayoutCoordinator::avoidShelf(QRectF zone, QList<LayoutItemReference> candidates, bool paused)
{
    if (const auto refused = admission(paused))
        co_return {*refused};
    if (!ShelfSpacerRules::validZone(zone))
        co_return {refusal(LayoutOutcome::blocked(u"刘海栏占用区无效，未移动菜单栏。"_s))};

    RelocationRun relocation(m_run);
    const auto layout = co_await operate(relocation.avoidShelf(zone, std::move(candidates)));
    // Read only once `operate` is through, because the run decides its disposition while it works.
    co_return {layout, relocation.disposition()};
}

Task<LayoutResult> LayoutCoordinator::confirmInputReleased()
{
    if (m_active)
        co_return refusal(LayoutOutcome::busy());
    if (!m_inputReleasePending)
        co_return refusal(LayoutOutcome::completed());

    // Set before the first suspension, so that a request arriving during the cleanup is answered
    // as busy.
    m_active = true;
    const auto reason = co_await failureReasonOf(shielded(m_run.driver.cleanup()));
    m_inputReleasePending = reason.has_value();
    co_await end();
    // The run wasn't reset here, so the counters are still those of the last operation.
    co_return result(reason ? LayoutOutcome::failed(u"输入释放仍未确认："_s + *reason) : LayoutOutcome::completed());
}

void LayoutCoordinator::cancel()
{
    if (!m_active)
        return;
    // The flag stops our own steps at their next check, and the driver is told separately because
    // it may be in the middle of a call.
    m_run.cancellationRequested = true;
    m_run.driver.cancel();
}

std::optional<LayoutResult> LayoutCoordinator::admission(bool paused) const
{
    // Busy comes first: while an operation runs, neither the pause nor a pending release changes
    // the answer.
    if (m_active)
        return refusal(LayoutOutcome::busy());
    if (paused)
        return refusal(LayoutOutcome::blocked(u"实际整理已暂停。"_s));
    if (m_inputReleasePending)
        return refusal(LayoutOutcome::blocked(u"上次移动的输入释放尚未确认，请先重新释放输入。"_s));
    return std::nullopt;
}

LayoutResult LayoutCoordinator::refusal(LayoutOutcome outcome) const
{
    return {.outcome = std::move(outcome),
            .inputReleasePending = m_inputReleasePending,
            .coolingDown = m_failures.cooling(m_run.clock.now())};
}

LayoutResult LayoutCoordinator::result(LayoutOutcome outcome) const
{
    auto answer = refusal(std::move(outcome));
    answer.verifiedSteps = m_run.verifiedSteps;
    answer.totalSteps = m_run.totalSteps;
    answer.skipped = m_run.skipped;
    answer.misplaced = m_run.misplaced;
    return answer;
}

Task<LayoutResult> LayoutCoordinator::operate(Task<LayoutOutcome> body)
{
    m_active = true;
    m_run.reset();
    const auto outcome = co_await outcomeOf(std::move(body));
    // Awaited before the result is built, so whoever receives the answer can start the next
    // operation without being refused as busy.
    co_await end();
    // Work that was finished stays finished, however late the request to stop came.
    const bool cancelled = outcome != LayoutOutcome::completed() && m_run.isCancelled();
    // A `CancellationError` arrives here as a failed outcome and is renamed. If the release failed
    // as well, the outcome still reads cancelled, but `inputReleasePending` in the result tells
    // the caller.
    co_return result(cancelled ? LayoutOutcome::cancelled() : outcome);
}

Task<LayoutOutcome> LayoutCoordinator::outcomeOf(Task<LayoutOutcome> body)
{
    try {
        // `CleanupFailure` needs its own handler ahead of the general one; otherwise the pending
        // flag would stay unset and the next request would be admitted with input still held.
        co_return co_await std::move(body);
    } catch (const CleanupFailure& failure) {
        m_inputReleasePending = true;
        co_return LayoutOutcome::failed(u"输入释放未确认："_s + failure.outcomeReason());
    } catch (...) {
        co_return LayoutOutcome::failed(outcomeReason(std::current_exception()));
    }
}

Task<> LayoutCoordinator::end()
{
    // `m_active` falls only after the driver has finished, which keeps calls of two operations
    // from overlapping. This relies on `finish` never throwing.
    co_await shielded(m_run.driver.finish());
    m_active = false;
}

} // namespace Pellmora
