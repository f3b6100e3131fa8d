/*
 * Carries out single-move operations: one item beside an anchor, or the shelf spacer beside an
 * item. Both prepare the driver first and work from the snapshot it returns, answer blocked when
 * the positions can't be confirmed, and count one total step only when a move is really needed.
 * `ItemPlacer` does the dragging; a move that fails is followed by an attempt to restore the old
 * place and reported as incomplete.
 */
#include <PellmoraCore/Layout/Coordinator/RelocationRun.h>

#include <PellmoraCore/Layout/Coordinator/ItemPlacer.h>

namespace Pellmora {

namespace {

LayoutOutcome unconfirmed(const QString& what, const LayoutNodeID& node, const LayoutSnapshot& snapshot)
{
    const auto item = node.runtimeID();
    // The driver's own reason for not binding the item is more use to the user than the general
    // advice to retry.
    if (item && snapshot.unbound.contains(*item))
        return LayoutOutcome::blocked(what + u"："_s + snapshot.unbound[*item]);
    return LayoutOutcome::blocked(what + u"，请稍后重试。"_s); // Not translated: the table holds the whole sentences.
}

} // namespace

RelocationRun::RelocationRun(LayoutRun& run)
    : m_run(run)
{
}

Task<LayoutOutcome> RelocationRun::relocate(LayoutItemReference target, LayoutAnchor anchor, RelocationSide side)
{
    m_run.checkCancellation();
    QList binding{target};
    // An anchor without an item reference needs no binding, so the target is then bound alone.
    if (const auto item = anchor.reference())
        binding.append(*item);
    const auto snapshot = co_await m_run.driver.prepare(binding);
    const auto order = snapshot.order();

    if (!order.contains(target.node()))
        co_return unconfirmed(u"无法确认要移动的项目"_s, target.node(), snapshot);
    const auto region = LayoutArrangement::region(side, anchor.node(), order);
    if (!order.contains(anchor.node()) || !region)
        co_return unconfirmed(u"无法确认放置位置"_s, anchor.node(), snapshot);

    const LayoutPlacement placement{target.runtimeID, anchor.node(), side, *region};
    // Already in place: the operation completes with zero steps and without touching the input.
    if (LayoutArrangement::standsIn(target.node(), placement.slot(), order))
        co_return LayoutOutcome::completed();

    // Reaching the section is no achievement for an item that began there.
    const bool staysInSection = LayoutArrangement::region(target.node(), order) == region;
    // An item going from hidden to visible is thus accepted anywhere in the visible section, while
    // one reordered within the hidden section must reach its exact slot.
    const auto fallback = staysInSection ? ItemPlacer::Fallback::exactSlot : ItemPlacer::Fallback::targetSection;
    m_run.totalSteps = 1;
    if (!co_await ItemPlacer(m_run).placeOrReturn(placement, order, fallback))
        co_return LayoutOutcome::incomplete();
    m_run.verifiedSteps = 1;
    co_return LayoutOutcome::completed();
}

Task<LayoutOutcome> RelocationRun::avoidShelf(QRectF zone, QList<LayoutItemReference> candidates)
{
    m_run.checkCancellation();
    const auto snapshot = co_await m_run.driver.prepareShelfSpacer(candidates, zone);
    // Checked again because the preparation may have taken a while and nothing has been dragged
    // yet.
    m_run.checkCancellation();

    using enum ShelfSpacerRules::Plan::Kind;
    const auto plan = ShelfSpacerRules::plan(snapshot, zone);
    if (plan.kind == unavailable)
        co_return LayoutOutcome::blocked(u"无法按运行身份确认刘海栏避让位置，请刷新菜单栏项目后重试。"_s);
    if (plan.kind == place && !co_await placeSpacer(LayoutNodeID::item(plan.item), snapshot.order()))
        co_return LayoutOutcome::incomplete();
    // Set only on success, so a blocked or incomplete run keeps the initial disposition. A spacer
    // just placed counts as reserved.
    m_disposition = plan.kind == unneeded ? ShelfSpacerDisposition::unneeded : ShelfSpacerDisposition::reserved;
    co_return LayoutOutcome::completed();
}

Task<bool> RelocationRun::placeSpacer(LayoutNodeID item, LayoutOrder originalOrder)
{
    const auto spacer = OwnControl::shelfSpacer();
    ItemPlacer placer(m_run);
    m_run.totalSteps = 1;
    // Landing is not enough here: the spacer must also be beside the item in a new reading, and an
    // unreadable frame counts as failure.
    if (co_await placer.place(spacer, {item, RelocationSide::right})) {
        const auto frames = co_await m_run.driver.frames({spacer.node(), item});
        if (frames.contains(spacer.node()) && frames.contains(item)
            && ShelfSpacerRules::isBeside(frames[spacer.node()], frames[item])) {
            m_run.verifiedSteps = 1;
            co_return true;
        }
    }

    // `putBack` counts a failed return itself. Without a known former slot no return is tried, so
    // the spacer is counted as misplaced here.
    if (const auto home = ShelfSpacerRules::returnAnchor(originalOrder))
        co_await placer.putBack(spacer, *home);
    else
        ++m_run.misplaced;
    co_return false;
}

} // namespace Pellmora
