/*
 * Turns a requested zone into shelf-spacer layout operations, and hides or removes the spacer when
 * it no longer serves. update() stores the zone and reconcile() decides: it schedules begin()
 * after a debounce when an attempt is due, or cancels and cleans up. During an attempt
 * prepareSpacer() shows the item; finished(), recorded() and idle() then settle the outcome.
 * m_ownsItem says that there is an item to clean up, m_cleanupPending that it should go once
 * cleanupIfSafe() can act, and m_zoneInFlight that an attempt is under way.
 */
#include <PellmoraApp/Shelf/Spacer/ShelfSpacerController.h>

#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/EnumeratedError.h>

namespace Pellmora {

ShelfSpacerController::ShelfSpacerController(LayoutModel& layout, Hooks hooks, Clock& clock)
    : m_layout(layout)
    , m_hooks(std::move(hooks))
    , m_clock(clock)
{
}

void ShelfSpacerController::update(std::optional<QRectF> zone)
{
    if (zone && !ShelfSpacerRules::validZone(*zone))
        zone.reset();
    if (zone != m_requested)
        changeZone(zone);
    // The poll lives as long as a zone is requested, so that reconcile() also notices what nobody
    // announces, such as a moved window or the end of a back-off.
    if (!zone)
        m_poll.reset();
    else if (!m_poll)
        schedulePoll();
    reconcile();
}

void ShelfSpacerController::reconcile()
{
    if (m_cleanupPending)
        cleanupIfSafe();
    if (!m_requested || !m_hooks.eligible()) {
        m_scheduled.reset();
        cancelAttempt();
        cleanupIfSafe();
    } else if (!m_scheduled && isAttemptDue()) {
        m_scheduled = m_clock.schedule(m_clock.now() + debounce, [this] { begin(); });
    }
}

void ShelfSpacerController::invalidate()
{
    m_lastSignature.reset();
    m_cleanupPending = true;
    cancelAttempt();
    reconcile();
}

void ShelfSpacerController::beforeOtherLayout()
{
    if (m_layout.avoidingShelf() || m_layout.inputReleasePending() || !m_ownsItem)
        return;
    // m_ownsItem stays true, so a later cleanup still finds the item.
    m_hooks.hide();
    m_lastSignature.reset();
}

bool ShelfSpacerController::movementAllowed() const
{
    return m_hooks.eligible() && m_layout.shelfMovementAllowed() && m_requested && isAttemptCurrent();
}

Task<> ShelfSpacerController::prepareSpacer(double width)
{
    if (!movementAllowed())
        throw EnumeratedError(ShelfSpacerFailure::unavailable);
    m_cleanupPending = false;
    // Claimed before the item is shown, so that cleanup also covers a show() that fails half-way.
    m_ownsItem = true;
    co_await m_hooks.show(width);
}

void ShelfSpacerController::finished(const ShelfSpacerResult& result)
{
    // Cleanup can't act until the input is released, so it stays pending for a later reconcile().
    if (result.layout.inputReleasePending) {
        m_cleanupPending = true;
        return m_hooks.report(L10n::translate(u"刘海栏避让的输入释放尚未确认，请先重新释放输入。"_s));
    }

    const bool completed = result.layout.outcome == LayoutOutcome::completed();
    if (!completed || result.disposition == ShelfSpacerDisposition::unneeded || !m_hooks.eligible()
        || !isAttemptCurrent()) {
        m_cleanupPending = true;
        cleanupIfSafe(Moment::endOfOwnOperation);
    }
    if (completed)
        return m_hooks.report(std::nullopt);
    // A cancelled operation backs off as well, but reports nothing.
    m_retryAfter = m_clock.now() + backOff;
    if (result.layout.outcome != LayoutOutcome::cancelled())
        m_hooks.report(m_layout.status());
}

void ShelfSpacerController::recorded(const ShelfSpacerResult& result)
{
    // Taken after the move, so that the frames which the operation itself changed don't make
    // another attempt due.
    if (result.layout.outcome == LayoutOutcome::completed() && isAttemptCurrent() && m_hooks.eligible())
        m_lastSignature = signature();
    endAttempt();
}

void ShelfSpacerController::idle()
{
    if (m_zoneInFlight) { // The attempt was refused on its way, or its result was not recorded.
        m_retryAfter = m_clock.now() + backOff;
        endAttempt();
    }
    cleanupIfSafe();
    reconcile();
}

std::optional<ShelfSpacerController::Signature> ShelfSpacerController::signature() const
{
    if (!m_requested)
        return std::nullopt;
    Signature signature{*m_requested};
    for (const auto& [reference, frame] : m_hooks.candidates()) {
        if (reference.window)
            signature.windows.insert(*reference.window, frame);
    }
    return signature;
}

bool ShelfSpacerController::isAttemptDue() const
{
    // Example: after a recorded success with a window at x 100, polls find the same signature and
    // start nothing; once the window is at x 130 the signature differs and an attempt is due.
    return !m_layout.busy() && !m_layout.inputReleasePending() && m_hooks.externalIdle() && m_hooks.inputQuiet()
           && m_clock.now() >= m_retryAfter && signature() != m_lastSignature;
}

void ShelfSpacerController::changeZone(std::optional<QRectF> zone)
{
    m_scheduled.reset();
    if (m_requested && m_ownsItem && !m_zoneInFlight)
        m_cleanupPending = true;
    m_requested = zone;
    m_lastSignature.reset();
    // A new zone doesn't wait out the back-off of the old one.
    m_retryAfter = Instant::min();
    cancelAttempt();
}

void ShelfSpacerController::begin()
{
    m_scheduled.reset();
    if (!m_requested || !m_hooks.eligible() || !isAttemptDue())
        return;
    LayoutOperations::ShelfSpacer operation{*m_requested};
    for (const Candidate& candidate : m_hooks.candidates())
        operation.candidates.append(candidate.reference);

    m_zoneInFlight = m_requested;
    if (!m_layout.start(operation)) {
        m_zoneInFlight.reset();
        m_retryAfter = m_clock.now() + backOff;
    }
}

void ShelfSpacerController::endAttempt()
{
    if (m_ownsItem && !isAttemptCurrent())
        m_cleanupPending = true;
    m_zoneInFlight.reset();
}

void ShelfSpacerController::schedulePoll()
{
    m_poll = m_clock.schedule(Clock::tickAfter(m_clock.now(), pollInterval), [this] {
        schedulePoll();
        reconcile();
    });
}

void ShelfSpacerController::cancelAttempt()
{
    if (m_layout.avoidingShelf())
        m_layout.cancel();
}

void ShelfSpacerController::cleanupIfSafe(Moment moment)
{
    // finished() cleans up at the end of the shelf's own operation, so a layout that still counts
    // as busy must not hold it back there.
    const bool layoutIsInTheWay = m_layout.busy() && moment != Moment::endOfOwnOperation;
    if (!m_ownsItem || m_layout.inputReleasePending() || !m_hooks.externalIdle() || layoutIsInTheWay)
        return;

    if (!m_requested) {
        m_hooks.remove();
        m_lastSignature.reset();
        m_ownsItem = false;
    } else if ((m_cleanupPending || !m_hooks.eligible()) && m_hooks.isVisible()) {
        // Hidden, not removed: the zone is still requested, and clearing the signature lets a new
        // attempt become due.
        m_hooks.hide();
        m_lastSignature.reset();
    }
    m_cleanupPending = false;
}

} // namespace Pellmora
