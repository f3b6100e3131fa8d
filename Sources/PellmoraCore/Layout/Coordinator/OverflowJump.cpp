/*
 * Moves the hidden boundary to the bar's end while keeping the icon reachable. A visible icon that
 * isn't at the end yet is moved there first, then `jumpBoundary` takes the boundary past it, and
 * `keepVisible` brings the icon back to the boundary's right if it ended up hidden. The order is
 * observed again after a move, since earlier positions no longer hold.
 */
#include <PellmoraCore/Layout/Coordinator/OverflowJump.h>

#include <PellmoraCore/Layout/Coordinator/MoveFailureMemory.h>

namespace Pellmora {

using LayoutArrangement::region;
using LayoutArrangement::standsIn;

OverflowJump::OverflowJump(LayoutRun& run, MoveFailureMemory& failures, LayoutOverflow overflow,
                           QSet<LayoutNodeID> managed)
    : m_run(run)
    , m_failures(failures)
    , m_overflow(overflow)
    , m_movable(std::move(managed))
{
    // The icon may be swept along although it isn't managed, because `keepVisible` looks after it.
    if (overflow.entry)
        m_movable.insert(overflow.entry->node());
}

Task<bool> OverflowJump::clearVisibleSection(LayoutOrder order)
{
    const auto& entry = m_overflow.entry;
    // Nothing has moved yet, so false lets the caller go on with the order it has.
    if (!onlyManagedShown(order) || (entry && !order.contains(entry->node())))
        co_return false;

    if (entry && region(entry->node(), order) == ItemRegion::visible)
        m_visibleEntry = OwnControl::entry(entry->runtimeID);
    if (!m_visibleEntry || standsIn(m_visibleEntry->node(), barEnd(), order))
        co_return co_await jumpBoundary(order);

    // The icon goes ahead, so that the boundary passes it by one place only and it stays within reach.
    if (co_await moveToBarEnd(*m_visibleEntry))
        co_await jumpBoundary(co_await m_run.observeOrder());
    else
        co_await keepVisible();
    co_return true;
}

bool OverflowJump::onlyManagedShown(const LayoutOrder& order) const
{
    const auto boundary = order.indexOf(LayoutNodeID::hiddenBoundary());
    const auto end = order.indexOf(barEnd().anchor);
    // With the boundary at index 2 and the bar's end at 6, the items at 3, 4 and 5 must all be
    // movable. One stranger among them forbids the jump, as nothing would put it back. Adjacent
    // boundary and end pass with nothing to check.
    return boundary >= 0 && boundary < end
           && std::all_of(
               order.begin() + boundary + 1, order.begin() + end,
               [this](const LayoutNodeID& node) { return m_movable.contains(node); });
}

Task<bool> OverflowJump::moveToBarEnd(OwnControl control)
{
    const bool placed = co_await ItemPlacer(m_run).place(control, barEnd());
    if (!placed)
        m_failures.pauseOverflowJump(m_run.clock.now());
    co_return placed;
}

Task<bool> OverflowJump::jumpBoundary(LayoutOrder order)
{
    if (!onlyManagedShown(order)) {
        m_failures.pauseOverflowJump(m_run.clock.now());
        co_return false;
    }
    if (standsIn(LayoutNodeID::hiddenBoundary(), barEnd(), order))
        co_return false;

    // The result is ignored: even a missed drag may have shifted the boundary, so the icon is
    // checked and true returned either way.
    co_await moveToBarEnd(OwnControl::hiddenBoundary());
    if (m_visibleEntry)
        co_await keepVisible();
    co_return true;
}

Task<> OverflowJump::keepVisible()
{
    const auto node = m_visibleEntry->node();
    const auto order = co_await m_run.observeOrder();
    if (!order.contains(node) || region(node, order) == ItemRegion::visible)
        co_return;
    // A drag not seen to land may still have brought the icon back, so only its region in a fresh
    // order decides whether it is stranded.
    if (!co_await ItemPlacer(m_run).place(*m_visibleEntry, {LayoutNodeID::hiddenBoundary(), RelocationSide::right}))
        m_entryStranded = region(node, co_await m_run.observeOrder()) != ItemRegion::visible;
}

} // namespace Pellmora
