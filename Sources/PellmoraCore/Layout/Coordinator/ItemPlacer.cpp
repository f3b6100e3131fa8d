/*
 * Runs the drag-and-check loop. `place` calls `attempt` until one lands; an attempt reads the
 * frames, makes one drag through `gesture`, has the input released, and lets `settles` judge the
 * outcome from repeated frame readings. One `Aims` lives as long as a `place` call, so what
 * `settles` records about a miss shifts the offset of a later attempt. Not landing is a plain
 * `false`, while cancellation, driver errors and `CleanupFailure` leave as exceptions and end the
 * loop.
 */
#include <PellmoraCore/Layout/Coordinator/ItemPlacer.h>

#include <PellmoraCore/Layout/Moves/MoveAim.h>
#include <PellmoraCore/Layout/Moves/MoveLanding.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Tasks/Failure.h>
#include <PellmoraFoundation/Variant.h>

namespace Pellmora {

namespace {

LayoutNodeID nodeOf(const ItemPlacer::Mover& mover)
{
    return match(
        mover, [](QUuid item) { return LayoutNodeID::item(item); },
        [](const OwnControl& control) { return control.node(); });
}

/// Whether the item at least stands in its target section.
bool kept(const LayoutPlacement& placement, const LayoutSnapshot& snapshot)
{
    // A missing frame for the item or either boundary counts as not kept, so the caller goes on to
    // put the item back.
    const auto item = snapshot.frame(placement.node());
    const auto alwaysHidden = snapshot.frame(LayoutNodeID::alwaysBoundary());
    const auto hidden = snapshot.frame(LayoutNodeID::hiddenBoundary());
    return item && alwaysHidden && hidden
           && LayoutArrangement::section(*item, *alwaysHidden, *hidden) == placement.region;
}

} // namespace

/// Lifting an item out shifts whatever stands left of it, so the two approaches to an anchor miss differently.
struct ItemPlacer::Aims {
    MoveAim fromLeft;
    MoveAim fromRight;
};

ItemPlacer::ItemPlacer(LayoutRun& run)
    : m_run(run)
{
}

Task<bool> ItemPlacer::place(Mover mover, LayoutSlot slot)
{
    Aims aims;
    // At most `rounds` times `attempts` drags are made. The very first starts at once; the first
    // of a later round waits only for the round pause, the others for a backoff that depends on
    // the number already made.
    for (int round = 0; round < MovePolling::rounds; ++round) {
        if (round > 0)
            co_await m_run.clock.sleep(MovePolling::roundPause);
        for (int made = 0; made < MovePolling::attempts; ++made) {
            if (made > 0)
                co_await m_run.clock.sleep(MovePolling::backoff(made));
            if (co_await attempt(mover, slot, &aims))
                co_return true;
        }
    }
    co_return false;
}

Task<bool> ItemPlacer::placeOrReturn(LayoutPlacement placement, LayoutOrder originalOrder, Fallback fallback)
{
    if (co_await place(placement.target, placement.slot()))
        co_return true;

    // The bar is read afresh, because a drag that was never seen to land may still have left the
    // item somewhere good enough.
    const auto snapshot = co_await m_run.driver.observe();
    const auto standsIn = [&](const LayoutSlot& slot) {
        return LayoutArrangement::standsIn(placement.node(), slot, snapshot.order());
    };
    if (fallback == Fallback::targetSection ? kept(placement, snapshot) : standsIn(placement.slot()))
        co_return true;

    // The way home comes from the order before the first drag. An item that still stands there is
    // left alone, which saves a needless drag that could itself miss.
    if (const auto home = LayoutArrangement::returnPlacement(placement.target, originalOrder); home && !standsIn(*home))
        co_await putBack(placement.target, *home);
    co_return false;
}

Task<> ItemPlacer::putBack(Mover mover, LayoutSlot slot)
{
    if (!co_await place(mover, slot))
        ++m_run.misplaced;
}

Task<bool> ItemPlacer::attempt(Mover mover, LayoutSlot slot, Aims* aims)
{
    // Checked before each drag, so a request to stop never begins another gesture.
    m_run.checkCancellation();
    const auto node = nodeOf(mover);
    const auto frames = co_await m_run.driver.frames({node, slot.anchor});
    // An unreadable frame uses up this attempt without a drag; `place` may still try again.
    if (!frames.contains(node) || !frames.contains(slot.anchor))
        co_return false;

    // An item whose right edge is at 100 approaches an anchor starting at 140 from the left; if
    // the two overlap, it counts as coming from the right. The side is chosen anew each time,
    // since a miss may have carried the item across.
    MoveAim& aim = frames[node].right() <= frames[slot.anchor].left() ? aims->fromLeft : aims->fromRight;
    const bool allConfirmed = co_await gesture(mover, slot, aim.offset());
    co_return co_await settles(node, slot, frames[node], MovePolling::schedule(allConfirmed), &aim);
}

Task<bool> ItemPlacer::gesture(Mover mover, LayoutSlot slot, double offset)
{
    bool allConfirmed = false;
    std::exception_ptr failure;
    std::optional<QString> reason;
    try {
        // The exception is kept rather than handled here, because `co_await` isn't allowed inside
        // a catch block and the input must be released before anything leaves this method.
        // Cancellation sets no `reason`, so a failed release won't quote it as a gesture failure.
        allConfirmed = co_await match(mover, [&](auto moved) { return m_run.driver.send(moved, slot, offset); });
    } catch (const CancellationError&) {
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
        reason = outcomeReason(failure);
    }
    // When the release fails too, its `CleanupFailure` replaces the stored exception, as held
    // input matters more than the reason for the failed drag.
    co_await releaseInput(reason);
    if (failure)
        std::rethrow_exception(failure);
    co_return allConfirmed;
}

Task<> ItemPlacer::releaseInput(std::optional<QString> gestureFailure)
{
    const auto reason = co_await failureReasonOf(shielded(m_run.driver.cleanup()));
    if (reason)
        throw CleanupFailure(gestureFailure ? L10n::fill(u"%@（此前手势已失败：%@）", *reason, *gestureFailure)
                                            : *reason);
}

/// Watches the dropped thing until it has landed, has come to rest elsewhere (which `aim` learns from), or time is up.
Task<bool> ItemPlacer::settles(LayoutNodeID node, LayoutSlot slot, QRectF original, MovePolling schedule, MoveAim* aim)
{
    if (schedule.firstDelay > 0ms)
        co_await m_run.clock.sleep(schedule.firstDelay);
    const auto first = co_await m_run.driver.frames({node});
    if (!first.contains(node))
        co_return false;

    // `original` dates from before the drag and `first` from after it, so the landing check can
    // compare both with later readings.
    MoveLanding landing(slot.side, original, first[node]);
    // The reads beyond `schedule.reads` are the grace period, taken at their own interval. Running
    // out of them answers false without teaching the aim anything.
    for (int read = 0; read < schedule.reads + MovePolling::unmovedGraceReads; ++read) {
        co_await m_run.clock.sleep(read < schedule.reads ? schedule.interval : MovePolling::unmovedGraceInterval);
        m_run.checkCancellation();
        const auto frames = co_await m_run.driver.frames({node, slot.anchor});
        if (!frames.contains(node) || !frames.contains(slot.anchor))
            co_return false;

        const auto verdict = landing.observe(frames[node], frames[slot.anchor]);
        if (verdict == MoveLanding::Verdict::missed)
            aim->record(frames[node], frames[slot.anchor], slot.side);
        if (verdict != MoveLanding::Verdict::pending)
            co_return verdict == MoveLanding::Verdict::landed;
    }
    co_return false;
}

} // namespace Pellmora
