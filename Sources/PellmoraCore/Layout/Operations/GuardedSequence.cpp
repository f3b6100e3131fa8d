/*
 * Runs steps in order and stops at the first that isn't both verified and cleaned up after, or on
 * cancellation. Each step passes through inspection, the gate, execution, cleanup and
 * verification, and what a stage throws is turned into an outcome. If the stopped run had begun to
 * change the menu bar and the driver asks for it, the driver's recovery follows, judged by the
 * same gate. Member flags carry the state of the one run that may be active at a time.
 */
#include <PellmoraCore/Layout/Operations/GuardedSequence.h>

#include <PellmoraFoundation/Tasks/Failure.h>

namespace Pellmora {

namespace {

// Call only from within a catch block; elsewhere there is no current exception to describe.
QString currentReason()
{
    return outcomeReason(std::current_exception());
}

/// A wait in a cancelled task throws. That is the run being called off, not the menu bar failing, so it must not be
/// reported as a failed step.
bool isCancellation(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CancellationError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

GuardedSequence::GuardedSequence(RecoveryDriver& driver, Clock& clock)
    : m_driver(driver)
    , m_clock(clock)
{
}

Task<CoordinatedResult> GuardedSequence::run(std::vector<Step> steps)
{
    // Must come before the flags are reset, or a second call would wipe the cancellation of the
    // run in progress.
    if (m_active)
        co_return {CoordinatedOutcome::busy};
    if (steps.empty())
        co_return {CoordinatedOutcome::empty};
    m_active = true;
    m_cancellationRequested = m_touched = false;

    // Every report starts as notStarted, so the steps behind the one that stops the run need no
    // further handling.
    CoordinatedResult result{CoordinatedOutcome::completed, QList<StepReport>(std::ssize(steps))};
    auto report = result.steps.begin();
    for (Step& step : steps) {
        *report = co_await perform(std::move(step));
        if (!report->isDone() || isCancelled()) {
            result.outcome = CoordinatedOutcome::failed;
            // A failed cleanup rules out recovery. Otherwise m_touched, which lasts across steps,
            // lets a refused second step still lead to recovery from what the first one changed.
            if (report->cleanupError)
                result.recovery.outcome.kind = RecoveryOutcome::Kind::blockedByCleanupFailure;
            else if (m_touched && m_driver.requiresRecovery())
                result.recovery = co_await shielded(recover());
            break;
        }
        ++report;
    }

    // Overrides failed, even when the cancellation came only during the recovery. The recovery
    // report is kept.
    if (isCancelled())
        result.outcome = CoordinatedOutcome::cancelled;
    m_active = false;
    co_return result;
}

// Reads the clock at each call, so a snapshot's age is judged at the moment of the check.
QList<OperationBlock> GuardedSequence::blocksOf(const OperationCheck& check) const
{
    return OperationGate::evaluate(check.plan, check.context, m_clock.wallTime(), maximumSnapshotAge);
}

Task<StepReport> GuardedSequence::perform(Step step)
{
    using enum StepOutcome::Kind;
    if (isCancelled())
        co_return {{notStarted}};
    if (const auto refused = co_await refusal(std::move(step.inspect)))
        co_return {*refused};

    // Set before execution, since a step that fails partway may already have changed something.
    m_touched = true;
    // The failure is held rather than thrown, so that cleanup runs whatever became of the
    // execution.
    const auto executionFailure = co_await failureOf(std::move(step.execute));
    const auto cleanupError = co_await failureReasonOf(shielded(m_driver.cleanup()));
    if (executionFailure && isCancellation(executionFailure))
        co_return {{cancelled}, cleanupError};
    if (executionFailure)
        co_return {{executionFailed, outcomeReason(executionFailure)}, cleanupError};
    // A cancellation during execution or cleanup skips verification, so the step counts as
    // cancelled even if it took effect.
    if (isCancelled())
        co_return {{cancelled}, cleanupError};
    co_return {co_await verdict(std::move(step.verify)), cleanupError};
}

// An empty answer admits the step. Cancellation gives notStarted here, not cancelled, because
// nothing has been executed yet.
Task<std::optional<StepOutcome>> GuardedSequence::refusal(Task<OperationCheck> inspection)
{
    using enum StepOutcome::Kind;
    try {
        const auto check = co_await std::move(inspection);
        if (isCancelled())
            co_return StepOutcome{notStarted};
        if (const auto blocks = blocksOf(check); !blocks.isEmpty())
            co_return StepOutcome{.kind = blocked, .blocks = blocks};
        co_return std::nullopt;
    } catch (const CancellationError&) {
        co_return StepOutcome{notStarted};
    } catch (...) {
        co_return StepOutcome{inspectionFailed, currentReason()};
    }
}

Task<StepOutcome> GuardedSequence::verdict(Task<bool> verification)
{
    using enum StepOutcome::Kind;
    try {
        const bool confirmed = co_await std::move(verification);
        if (isCancelled())
            co_return {cancelled};
        co_return {confirmed ? verified : unconfirmed};
    } catch (const CancellationError&) {
        co_return {cancelled};
    } catch (...) {
        co_return {verificationFailed, currentReason()};
    }
}

// Cleans up even after a failed recovery, and verifies only when both recovery and cleanup
// succeeded. If both fail, the outcome is executionFailed and the cleanup error goes beside it.
Task<RecoveryReport> GuardedSequence::recover()
{
    using enum RecoveryOutcome::Kind;
    if (const auto refused = co_await recoveryRefusal())
        co_return {*refused};

    const auto executionError = co_await failureReasonOf(m_driver.recovery());
    const auto cleanupError = co_await failureReasonOf(m_driver.cleanup());
    if (executionError)
        co_return {{executionFailed, *executionError}, cleanupError};
    if (cleanupError)
        co_return {{cleanupFailed}, cleanupError};
    try {
        co_return {{co_await m_driver.verifyRecovery() ? confirmed : unconfirmed}};
    } catch (...) {
        co_return {{verificationFailed, currentReason()}};
    }
}

Task<std::optional<RecoveryOutcome>> GuardedSequence::recoveryRefusal()
{
    using enum RecoveryOutcome::Kind;
    try {
        const auto check = co_await m_driver.observeForRecovery();
        // Checked ahead of the gate, which lets plans of this kind through while paused.
        if (check.plan.kind != OperationKind::explicitRecovery)
            co_return RecoveryOutcome{invalidPlan};
        if (const auto blocks = blocksOf(check); !blocks.isEmpty())
            co_return RecoveryOutcome{.kind = blocked, .blocks = blocks};
        co_return std::nullopt;
    } catch (...) {
        co_return RecoveryOutcome{observationFailed, currentReason()};
    }
}

} // namespace Pellmora
