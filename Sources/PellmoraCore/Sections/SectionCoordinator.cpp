/*
 * Carries out section commands against the driver as coroutines. A command sets the boundary
 * lengths and polls them until they agree with the target; when that doesn't succeed, it falls
 * back to showing everything and still reports what went wrong. The running flag turns away a
 * second operation, and the epoch tells a reading that a command has started since. The stored
 * visibility is empty from the moment the boundaries are touched until a state is confirmed.
 */
#include <PellmoraCore/Sections/SectionCoordinator.h>

#include <QScopeGuard>

namespace Pellmora {

using enum SectionOutcome::Kind;

SectionCoordinator::SectionCoordinator(SectionDriving& driver, Clock& clock, double shortLength, double concealedLength)
    : m_driver(driver)
    , m_clock(clock)
    , m_shortLength(shortLength)
    , m_concealedLength(concealedLength)
{
}

/// The operation lasts as long as what this returns.
auto SectionCoordinator::beginOperation()
{
    m_running = true;
    // A cancellation meant for an earlier operation must not stop this one.
    m_cancellationRequested = false;
    ++m_commandEpoch;
    return qScopeGuard([this] { m_running = false; });
}

Task<SectionResult> SectionCoordinator::run(SectionCommand command, bool paused)
{
    if (m_running)
        co_return result(busy);
    if (paused && command != SectionCommand::showAll)
        co_return {{blocked, u"实际整理已暂停。"_s}, m_visibility};

    const auto operation = beginOperation();
    if (command == SectionCommand::showAll)
        co_return result(co_await showEverything() ? completed : unconfirmed);

    const SectionOutcome outcome = co_await change(applying(m_visibility, command));
    if (outcome.kind == completed)
        co_return result(completed);
    // The sections are restored before the outcome is reported, so a failed command normally
    // returns its own reason together with allShown.
    if (!co_await showEverything())
        co_return result(unconfirmed);
    co_return isCancelled() ? result(cancelled) : SectionResult{outcome, m_visibility};
}

Task<SectionResult> SectionCoordinator::prepareBoundaries()
{
    if (m_running)
        co_return result(busy);
    const auto operation = beginOperation();
    try {
        co_await m_driver.prepare();
    } catch (const std::exception& error) {
        // The stored visibility stays as it was before the attempt.
        co_return {outcomeOf(error), m_visibility};
    }
    m_visibility = SectionVisibility::allShown;
    co_return result(completed);
}

Task<SectionResult> SectionCoordinator::resynchronize()
{
    if (m_running)
        co_return result(busy);
    // Reading doesn't set the running flag, so a command can start while this waits. The epoch
    // then differs, and the older reading must not overwrite what the command established.
    const auto epoch = m_commandEpoch;
    const SectionResult observed = co_await observe();
    if (epoch != m_commandEpoch)
        co_return result(m_running ? busy : completed);
    // A failed reading carries no visibility, so it also clears the stored one.
    m_visibility = observed.visibility;
    co_return observed;
}

void SectionCoordinator::cancel()
{
    // With nothing running, this stays false and the request is forgotten.
    m_cancellationRequested = m_running;
}

Task<SectionOutcome> SectionCoordinator::change(SectionVisibility target)
{
    try {
        co_return {co_await apply(target) ? completed : unconfirmed};
    } catch (const std::exception& error) {
        co_return outcomeOf(error);
    }
}

Task<bool> SectionCoordinator::apply(SectionVisibility target)
{
    // Invalid lengths throw here, before the driver is asked for anything.
    const auto widths = SectionBoundaryWidths::widths(target, m_shortLength, m_concealedLength);
    throwIfCancelled();
    co_await m_driver.prepare();
    throwIfCancelled();

    // From here on the old state can't be relied on. If a later step throws or isn't confirmed,
    // the value stays empty until showEverything sets it.
    m_visibility.reset();
    co_await m_driver.setWidths(widths);
    if (!co_await confirm(target, Interruptible::yes))
        co_return false;
    throwIfCancelled();
    m_visibility = target;
    co_return true;
}

Task<bool> SectionCoordinator::showEverything()
{
    // Without boundaries of our own there is nothing to release, and everything counts as shown.
    if (co_await shielded(m_driver.hasOwnedBoundaries())) {
        m_visibility.reset();
        if (!co_await shielded(release()))
            co_return false;
    }
    m_visibility = SectionVisibility::allShown;
    co_return true;
}

Task<bool> SectionCoordinator::release()
{
    try {
        co_await m_driver.release();
        // The command may be here because it was cancelled. An interruptible check would throw at
        // once and leave the restored state unconfirmed.
        co_return co_await confirm(SectionVisibility::allShown, Interruptible::no);
    } catch (const std::exception&) {
        co_return false; // Reported as unconfirmed: all that matters now is that the state isn't known.
    }
}

/// A state counts once two reads in a row show it.
Task<bool> SectionCoordinator::confirm(SectionVisibility expected, Interruptible interruptible)
{
    bool matchedBefore = false;
    // At most 50 reads with 20 ms after each, so giving up takes about a second plus the time of
    // the reads. The results match, no match, match, match confirm on the fourth read.
    for (int read = 0; read < maximumReads; ++read) {
        if (interruptible == Interruptible::yes)
            throwIfCancelled();
        // Lengths that show no state give an empty optional, which never equals the expected one.
        const bool matches = (co_await m_driver.readWidths()).visibility(m_shortLength) == expected;
        if (matches && matchedBefore)
            co_return true;
        matchedBefore = matches;
        co_await m_clock.sleep(readInterval);
    }
    co_return false;
}

Task<SectionResult> SectionCoordinator::observe()
{
    try {
        if (!co_await m_driver.hasOwnedBoundaries())
            co_return {{completed}, SectionVisibility::allShown};
        const auto visibility = (co_await m_driver.readWidths()).visibility(m_shortLength);
        co_return {{visibility ? completed : unconfirmed}, visibility};
    } catch (const std::exception& error) {
        co_return {{failed, outcomeReason(error)}};
    }
}

bool SectionCoordinator::isCancelled() const
{
    // Either cancel() or the cancellation of the surrounding task counts.
    return m_cancellationRequested || ThisTask::isCancelled();
}

void SectionCoordinator::throwIfCancelled() const
{
    if (isCancelled())
        throw CancellationError();
}

SectionOutcome SectionCoordinator::outcomeOf(const std::exception& error) const
{
    // Once a cancellation is pending, any error is reported as cancelled, whatever its type.
    return isCancelled() ? SectionOutcome{cancelled} : SectionOutcome{failed, outcomeReason(error)};
}

} // namespace Pellmora
