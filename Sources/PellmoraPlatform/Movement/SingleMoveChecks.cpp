/*
 * Turns fresh readings of two menu bar items into steps, and later holds a step against the bar
 * again. A reading comes from discovery and is made into a step with its frames, generation and a
 * signature of the display, which is then compared with the recorded one. A mismatch throws, so a
 * caller that gets a value back may go on with it.
 */
#include <PellmoraPlatform/Movement/SingleMoveChecks.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <PellmoraPlatform/Layout/MenuBarBand.h>

namespace Pellmora {

namespace {

using enum SingleMoveError;

constexpr auto maximumObservationAge = 500ms;

bool sameItemsAndScreen(const SingleMoveStep& first, const SingleMoveStep& second)
{
    return first.target == second.target && first.neighbor == second.neighbor
           && first.screenSignature == second.screenSignature;
}

} // namespace

SingleMoveChecks::SingleMoveChecks(MenuBarDiscovery& discovery, const WindowList& windows, const Screens& screens,
                                   const Clock& clock)
    : m_discovery(discovery)
    , m_windows(windows)
    , m_screens(screens)
    , m_clock(clock)
{
}

SingleMoveStep SingleMoveChecks::forwardStep(QUuid targetID, QUuid neighborID) const
{
    const Pair items = read(targetID, neighborID, std::nullopt, false);
    for (const auto& item : {items.target, items.neighbor})
        require(item.bundleIdentifier == ProductIdentifiers::fixture, fixtureOnly);
    require(targetID != neighborID && items.target.processID == items.neighbor.processID
                && SingleMoveGeometry::isAdjacent(items.targetFrame(), items.neighborFrame()),
            invalidPair);

    auto step = stepOf(items);
    // This is the goal, not the present order: with the neighbor centred at 100 and the target at
    // 130, the target is to end up on the left.
    step.targetOnLeft = items.neighborFrame().center().x() < items.targetFrame().center().x();
    // Called only for what they throw: both windows must be found and uncovered before a step is
    // handed out.
    window(items.target);
    window(items.neighbor);
    return step;
}

SingleMoveStep SingleMoveChecks::revalidatedRecovery(const SingleMoveStep& anchor) const
{
    // No generation is demanded, since the move itself may have led to a newer one. The items, the
    // display and the shape of the pair must still agree with the anchor.
    auto step = stepOf(read(anchor.target.runtimeID, anchor.neighbor.runtimeID, std::nullopt, true));
    require(sameItemsAndScreen(step, anchor) && anchor.keepsShape(step.originalTarget, step.originalNeighbor), stale);
    // The goal is the reverse of the anchor's: a target sent to the left is brought back to the
    // right.
    step.targetOnLeft = !anchor.targetOnLeft;
    step.restoring = true;
    return step;
}

SingleMoveChecks::Pair SingleMoveChecks::pair(const SingleMoveStep& step) const
{
    Pair items = read(step.target.runtimeID, step.neighbor.runtimeID, step.generation, step.restoring);
    require(step.keepsSlot(items.targetFrame(), items.neighborFrame()) && sameItemsAndScreen(stepOf(items), step),
            stale);

    const auto age = m_clock.wallTime() - items.observedAt();
    // A negative age, as after the wall clock was set back, is refused too, and a reading exactly
    // 500 ms old is already stale.
    require(age >= 0ms && age < maximumObservationAge, stale);
    window(items.target);
    window(items.neighbor);
    return items;
}

MenuBarWindowInfo SingleMoveChecks::window(const DiscoveredItem& item) const
{
    const auto paired =
        MenuBarWindowLocator::resolve({{item.id, item.frame}}, BarWindowListing(m_windows).menuBarWindows(true));
    require(paired.contains(item.id), windowUnconfirmed);

    const auto rows = m_windows.rows({.onScreenOnly = true});
    // Takes the first listed row that is not fully transparent and contains the item's centre. If
    // that is another window, the item counts as covered.
    const auto hit = std::ranges::find_if(
        rows, [&](const WindowRow& row) { return row.alpha > 0 && row.frame.contains(item.frame->center()); });
    require(hit != rows.end() && hit->number == paired[item.id].windowID, windowUnconfirmed);
    return paired[item.id];
}

SingleMoveChecks::Pair SingleMoveChecks::read(QUuid targetID, QUuid neighborID, std::optional<std::uint64_t> generation,
                                              bool forRecovery) const
{
    const auto target = m_discovery.freshTarget(targetID, generation, forRecovery);
    // Asked for at the target's generation, so that a pair doesn't mix two of them.
    const auto neighbor = m_discovery.freshTarget(neighborID, target.generation, forRecovery);
    require(target.item.frame && neighbor.item.frame, invalidPair);
    return {target.item, neighbor.item, target.generation};
}

SingleMoveStep SingleMoveChecks::stepOf(const Pair& pair) const
{
    return {
        .target = pair.target.observed(),
        .neighbor = pair.neighbor.observed(),
        .generation = pair.generation,
        .originalTarget = pair.targetFrame(),
        .originalNeighbor = pair.neighborFrame(),
        .screenSignature = displaySignature(pair),
    };
}

QString SingleMoveChecks::displaySignature(const Pair& pair) const
{
    require(m_screens.all().size() == 1, unsupportedDisplay);
    const Screen& screen = m_screens.all().first();
    // Without a notch this is an empty rectangle, which intersects no frame.
    const QRectF notch = screen.notch().value_or(QRectF());
    for (const auto& frame : {pair.targetFrame(), pair.neighborFrame()})
        require(screen.frame.contains(frame) && !notch.intersects(frame), unsupportedDisplay);
    require(pair.targetFrame().bottom() <= screen.frame.top() + MenuBarBand::height, unsupportedDisplay);

    const QRectF& bounds = screen.frame;
    // A screen with id 1 at the origin, 1920 by 1080, scale 2 and no notch gives
    // "1:0,0,1920,1080:2:0". A change in any of these makes earlier steps stale.
    return u"%1:%2,%3,%4,%5:%6:%7"_s.arg(screen.id)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height())
        .arg(screen.scale)
        .arg(notch.height());
}

} // namespace Pellmora
