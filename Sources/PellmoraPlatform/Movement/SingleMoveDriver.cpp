/*
 * Swaps two neighbouring menu bar items by a posted drag and keeps the swap reversible. `prepare`
 * or `restoreStep` makes a step, which is then inspected, executed and verified, with the pair
 * read afresh at each stage. `m_anchor` keeps the forward step, from which recoveries are derived,
 * while `m_current` is the step in hand. Posting input makes a recovery pending, and it stays so
 * until a restoring step is verified or the target's process is gone.
 */
#include <PellmoraPlatform/Movement/SingleMoveDriver.h>

#include <PellmoraCore/Layout/Moves/MenuBarMoveGesture.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraPlatform/Input/InputPreconditions.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <PellmoraPlatform/Layout/MenuBarBand.h>

namespace Pellmora {

namespace {

constexpr auto verificationLimit = 1s;
constexpr auto verificationInterval = 50ms;

} // namespace

SingleMoveDriver::SingleMoveDriver(MenuBarDiscovery& discovery, MenuBarFacilities menuBar, DesktopFacilities desktop,
                                   Clock& clock, SingleMoveReport report)
    : m_desktop(desktop)
    , m_clock(clock)
    , m_checks(discovery, menuBar.windows, desktop.screens, clock)
    , m_report(std::move(report))
    , m_input(desktop, menuBar.poster, clock)
{
}

// Making steps

Task<SingleMoveStep> SingleMoveDriver::prepare(QUuid targetID, QUuid neighborID)
{
    // A new step would overwrite `m_anchor`, and with it the only record of the order that is
    // still to be restored.
    require(!m_hasPendingRecovery, SingleMoveError::pendingRecovery);
    require(!paused, SingleMoveError::paused);
    m_report.beginTransaction();
    append({u"preparing"_s});

    InputPreconditions::preflight(m_desktop);
    m_input.start();
    m_anchor = m_current = m_checks.forwardStep(targetID, neighborID);
    append({u"prepared"_s, m_anchor.originalTarget, m_anchor.originalNeighbor});
    co_return m_anchor;
}

Task<SingleMoveStep> SingleMoveDriver::restoreStep()
{
    require(m_hasPendingRecovery, SingleMoveError::noRecovery);
    // Input left over from an earlier step is dealt with before the pair is read and a new step is
    // made.
    co_await m_input.cleanup();
    InputPreconditions::preflight(m_desktop);
    m_input.beginRecovery(true);

    const auto step = m_checks.revalidatedRecovery(m_anchor);
    // Comes before the assignment, so a refused step leaves `m_current` as it was.
    admit(step);
    m_current = step;
    append({u"explicitRecoveryPrepared"_s});
    co_return step;
}

bool SingleMoveDriver::dropRecoveryOfExitedTarget()
{
    if (!m_hasPendingRecovery || m_desktop.applications.find(m_anchor.target.processID))
        return false;
    m_hasPendingRecovery = false;
    append({.stage = u"recoveryDropped"_s, .detail = u"The target's process has exited."_s});
    return true;
}

void SingleMoveDriver::recordResult(const CoordinatedResult& result)
{
    append({.stage = u"result"_s, .detail = result.description()});
}

void SingleMoveDriver::recordFailure(const std::exception_ptr& error)
{
    append({.stage = u"preparationFailed"_s, .detail = outcomeReason(error)});
}

// Inspecting

Task<OperationCheck> SingleMoveDriver::inspect(SingleMoveStep step)
{
    co_return checkOf(step);
}

Task<OperationCheck> SingleMoveDriver::observeForRecovery()
{
    require(m_hasPendingRecovery, SingleMoveError::noRecovery);
    m_input.beginRecovery(false);
    // `checkOf` also stores this restoring step in `m_current`, where `recovery` and
    // `verifyRecovery` look for it.
    co_return checkOf(m_checks.revalidatedRecovery(m_anchor));
}

/// Everything that must hold for a step to go ahead, and the pair as it stands.
SingleMoveDriver::Pair SingleMoveDriver::admit(const SingleMoveStep& step)
{
    require(!m_input.isCancelled(), SingleMoveError::cancelled);
    // A pause holds up forward steps only, so that a swap already made can still be undone.
    require(!paused || step.restoring, SingleMoveError::paused);
    InputPreconditions::preflight(m_desktop);
    auto pair = m_checks.pair(step);
    m_input.check();
    return pair;
}

OperationCheck SingleMoveDriver::checkOf(const SingleMoveStep& step)
{
    const Pair pair = admit(step);
    m_current = step;
    // The plan names the items as the step recorded them, while the context below carries the
    // observations just read.
    const OperationPlan plan{
        .kind = step.restoring ? OperationKind::explicitRecovery : OperationKind::arrange,
        .snapshotGeneration = step.generation,
        .targets = {step.target, step.neighbor},
    };
    const SafetyContext context{
        .hasRequiredPermissions = InputPreconditions::permissionsAvailable(m_desktop.permissions),
        .capabilityVerified = true,
        .conflictingManagerPresent = InputPreconditions::managerRunning(m_desktop.applications),
        .paused = paused,
        .previousOutcomeKnown = true,
        .sufficientSpace = true,
        .snapshotGeneration = step.generation,
        .capturedAt = pair.observedAt(),
        .observations = {pair.target.observed(), pair.neighbor.observed()},
    };
    return {plan, context};
}

// Moving

Task<> SingleMoveDriver::execute(SingleMoveStep step)
{
    const Pair pair = admit(step);
    if (!pair.target.launchVerified())
        throw EnumeratedError(RuntimeTargetError::processUnverifiable);
    // The goal is already reached. A restoring step then has nothing to post and leaves it to
    // `verify` to confirm the order.
    if (step.matches(pair.targetFrame(), pair.neighborFrame())) {
        require(step.restoring, SingleMoveError::stale); // Someone else has swapped them.
        co_return;
    }

    const auto beforePost = [&](MovePhase phase) {
        // Only the press is guarded this way, because the check wants unchanged frames and a drag
        // under way may have moved them.
        if (phase == MovePhase::grab)
            checkDuringInput(step, pair);
    };
    const auto didPost = [&](MovePhase phase) {
        // Set from the first posted event on, so that a gesture that fails between press and drop
        // still counts as something to put back.
        m_hasPendingRecovery = true;
        if (phase == MovePhase::grab)
            append({u"grabPosted"_s, pair.targetFrame(), pair.neighborFrame()});
        else
            append({u"dropPosted"_s});
    };
    co_await m_input.move(moveOf(step, pair), beforePost, didPost); // Confirmed or not, verification decides.
}

MenuBarInputSession::Move SingleMoveDriver::moveOf(const SingleMoveStep& step, const Pair& pair) const
{
    const auto side = step.targetOnLeft ? RelocationSide::left : RelocationSide::right;
    const auto points = MenuBarMoveGesture::points(pair.targetFrame(), pair.neighborFrame(), side,
                                                   MenuBarBand::mainDisplay(m_desktop.screens));
    // Looked up again here, which throws if the window has been covered since the step was made.
    const auto window = m_checks.window(pair.target);
    return {
        .grab = points.start,
        .drop = points.end,
        .releasePoint = pair.targetFrame().center(),
        .ownerPID = window.ownerPID,
        .window = window.windowID,
        .skipsProcessRelease = MenuBarMoveGesture::processReleaseSkipped(pair.target.bundleIdentifier),
    };
}

/// The last look before the press: the gesture was aimed at exactly these frames.
void SingleMoveDriver::checkDuringInput(const SingleMoveStep& step, const Pair& initial)
{
    // `admit` alone is not enough, since its pair check also accepts the order after the move.
    // Comparing the frames exactly catches any shift since the points were worked out.
    const Pair now = admit(step);
    require(now.targetFrame() == initial.targetFrame() && now.neighborFrame() == initial.neighborFrame(),
            SingleMoveError::stale);
}

Task<> SingleMoveDriver::recovery()
{
    co_await execute(currentRestoringStep());
}

SingleMoveStep SingleMoveDriver::currentRestoringStep() const
{
    // After a forward step this throws, so `observeForRecovery` or `restoreStep` must have gone
    // before.
    require(m_current.restoring, SingleMoveError::noRecovery);
    return m_current;
}

Task<> SingleMoveDriver::cleanup()
{
    // Read before the cleanup, which may let go of the input and so change the answer.
    const bool heldInput = m_input.recovery().holdsInput;
    try {
        co_await m_input.cleanup();
    } catch (const Error&) {
        append({u"cleanupUnconfirmed"_s});
        // Noted in the report, but passed on, so the caller still learns that the release is
        // unconfirmed.
        throw;
    }
    if (heldInput)
        append({u"inputReleased"_s});
}

// Verifying

Task<bool> SingleMoveDriver::verify(SingleMoveStep step)
{
    const bool landed = co_await poll(step);
    // A forward step that landed leaves the recovery pending, because the pair is then in the
    // swapped order. Only a confirmed restoring step settles it.
    if (landed && step.restoring)
        m_hasPendingRecovery = false;
    co_return landed;
}

Task<bool> SingleMoveDriver::verifyRecovery()
{
    co_return co_await verify(currentRestoringStep());
}

/// The goal must be seen twice in a row, so that an item that only passes through doesn't count.
Task<bool> SingleMoveDriver::poll(SingleMoveStep step)
{
    const auto deadline = m_clock.now() + verificationLimit;
    // With readings of no, yes, yes at 0, 50 and 100 ms, the third one succeeds. A miss in between
    // starts the count again.
    bool matchedBefore = false;
    while (m_clock.now() < deadline) {
        m_input.check();
        // Throws when the pair has left its slot or the reading is too old, so polling can also
        // end with an error instead of false.
        const Pair pair = m_checks.pair(step);
        const bool matches = step.matches(pair.targetFrame(), pair.neighborFrame());
        if (matches && matchedBefore) {
            append({step.restoring ? u"restoredAndObserved"_s : u"movedAndObserved"_s, pair.targetFrame(),
                    pair.neighborFrame()});
            co_return true;
        }
        matchedBefore = matches;
        co_await m_clock.sleep(verificationInterval);
    }
    // Running out of time is an ordinary false, not an error, and a pending recovery stays
    // pending.
    append({u"verificationUnconfirmed"_s});
    co_return false;
}

} // namespace Pellmora
