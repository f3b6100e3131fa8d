/*
 * Carries out what has to follow once the sections have changed. A collapse undoes the swap of
 * shown items and the menu cover; a reveal starts a task that waits for the items' positions, then
 * either swaps shown items out to make room or goes straight to covering the application menus.
 * The measurements behind these choices join the mirror's items with their live frames.
 * Separately, it moves single items for a while on request, waiting until relocation is allowed.
 */
#include <PellmoraApp/Reveal/RevealSettling.h>

#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraApp/Reveal/ShownItemsSwapper.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraCore/Reveal/RevealRules.h>
#include <PellmoraDesktop/Screens/Screens.h>

namespace Pellmora {
namespace {

// The limits bound the waiting and the intervals space the checks: 1 s at 50 ms allows about
// twenty looks at the layout.
constexpr auto layoutLimit = 1s;
constexpr auto layoutPollInterval = 50ms;
constexpr auto placementLimit = 10s;
constexpr auto admissionPollInterval = 100ms;

} // namespace

RevealSettling::RevealSettling(Parts parts)
    : m_parts(parts)
{
}

void RevealSettling::sectionsSettled(std::optional<SectionVisibility> visibility)
{
    // Recorded before any return, so that the next call compares with the state just before it,
    // including an unknown one.
    const auto previous = std::exchange(m_lastVisibility, visibility);
    m_parts.triggerShows.reconcileTriggerShows(false);
    if (visibility == SectionVisibility::collapsed) {
        if (m_parts.swapper.busy())
            m_parts.swapper.restore();
        m_parts.menuCover.endRevealCover(true);
        return;
    }
    // Only a step from collapsed to a known visibility counts. Going from the hidden section to
    // all sections does not start this work again.
    const bool wasRevealed = visibility && previous == SectionVisibility::collapsed;
    if (wasRevealed && !m_parts.document.isPreview() && !m_parts.commandDrag.commandDragging()
        && !m_parts.sectionCommands.keepsHiddenShown())
        m_tasks.start(revealSettled());
}

Task<bool> RevealSettling::placeTransiently(QUuid id, ShownItemsSwap::Anchor anchor, RelocationSide side)
{
    LayoutModel& layout = m_parts.layout;
    // Layout work already under way is awaited first, so that the result read after relocating is
    // not that of the earlier work.
    co_await layout.finished();
    if (!co_await waitUntilRelocatable(placementLimit)
        || !m_parts.relocation.relocate(id, anchor, side, {.transient = true}))
        co_return false;
    const auto result = co_await layout.finished();
    // A missing result counts as failure, just like any outcome other than completed.
    co_return result && result->outcome == LayoutOutcome::completed();
}

Task<bool> RevealSettling::waitUntilRelocatable(Duration limit)
{
    Clock& clock = m_parts.clock;
    const Instant deadline = clock.now() + limit;
    // A lasting refusal ends the wait at once, while a passing one is asked about again every 100
    // ms until the limit. Once the deadline has passed the answer is false, without a last look.
    while (clock.now() < deadline && !m_parts.admission.lastingRelocationRefusal()) {
        if (!m_parts.admission.passingRelocationRefusal())
            co_return true;
        co_await clock.sleep(admissionPollInterval);
    }
    co_return false;
}

Task<> RevealSettling::revealSettled()
{
    co_await readRevealedPositions();
    // The sections may have collapsed during the wait, and then there is nothing left to make room
    // for.
    if (!isRevealed())
        co_return;
    if (!m_parts.swapper.busy() && needsRoom()) {
        const auto nodes = swapNodes();
        const auto candidates = ShownItemsSwap::candidates(
            nodes, m_parts.document.appliedPreferences().advanced.keepsShownItemsRightOfIcon);
        // Covering is handed over as a callback here, so that it follows the swapper's work; the
        // other branch can await it directly.
        m_parts.swapper.swap(nodes, candidates, [this] { m_tasks.start(m_parts.menuCover.coverMenusIfNeeded()); });
    } else {
        co_await m_parts.menuCover.coverMenusIfNeeded();
    }
}

Task<> RevealSettling::readRevealedPositions()
{
    Clock& clock = m_parts.clock;
    const Instant deadline = clock.now() + layoutLimit;
    for (;;) {
        m_parts.images.refreshLivePositions();
        const auto screen = m_parts.screens.primary();
        // Running out of time is not an error: the caller carries on with the positions known by
        // then.
        if (!isRevealed() || !screen || clock.now() >= deadline
            || RevealedLayout::isLaidOut(liveEdges(revealedRegions(), &QRectF::right), screen->frame.left()))
            co_return;
        co_await clock.sleep(layoutPollInterval);
    }
}

bool RevealSettling::isRevealed() const
{
    // An unknown visibility counts as revealed, since only collapsed is ruled out.
    return m_parts.sections.visibility() != SectionVisibility::collapsed && !m_parts.document.isPreview();
}

QList<double> RevealSettling::shownMinXs() const
{
    // Items of the visible section are included because they too can run into the application
    // menus.
    return liveEdges(revealedRegions() << ItemRegion::visible, &QRectF::left);
}

bool RevealSettling::needsRoom() const
{
    const Screen screen = m_parts.screens.primary().value_or(Screen());
    const auto minXs = liveEdges(revealedRegions(), &QRectF::left);
    // The minimum of an empty list is undefined, so no frames means no edge. Left edges of 900,
    // 860 and 940 give 860.
    const auto minX = minXs.isEmpty() ? std::nullopt : std::optional(std::ranges::min(minXs));
    return ShownItemsSwap::needsRoom(m_parts.document.appliedPreferences().advanced.hideShownItems, minX,
                                     screen.frame.left(), screen.notch().transform(&QRectF::right));
}

QList<ItemRegion> RevealSettling::revealedRegions() const
{
    if (m_parts.sections.visibility() == SectionVisibility::allShown)
        return {ItemRegion::hidden, ItemRegion::alwaysHidden};
    return {ItemRegion::hidden};
}

QList<double> RevealSettling::liveEdges(const QList<ItemRegion>& regions, qreal (QRectF::*edge)() const) const
{
    const LayoutBoard::Sections sections = m_parts.mirror.liveMirror();
    QList<double> edges;
    for (const ItemRegion region : regions) {
        for (const DiscoveredItem& item : sections.value(region)) {
            // Items without a live frame are left out, so the list can be shorter than the
            // sections, or empty.
            if (const auto frame = m_parts.images.liveFrame(item))
                edges.append(std::invoke(edge, *frame));
        }
    }
    return edges;
}

QList<ShownItemsSwap::Node> RevealSettling::swapNodes() const
{
    const auto silent = m_parts.discovery.unansweredProcessIDs();
    QList<ShownItemsSwap::Node> nodes;
    for (const DiscoveredItem& item : m_parts.mirror.liveMirror().value(ItemRegion::visible)) {
        const auto frame = m_parts.mirror.frame(item);
        if (!frame)
            continue;
        const bool isOwnIcon = LayoutBoard::isOwnIcon(item);
        // Items of a process that doesn't answer can't serve as anchors, and neither can our own
        // icon.
        const bool anchorable = !isOwnIcon && !silent.contains(item.processID);
        // Each movable item is also anchorable, but not the reverse: pinned and temporarily shown
        // items may be anchors while staying where they are.
        const bool movable = anchorable && !LayoutBoard::isPinned(item) && !m_parts.temporaryShows.contains(item.id);
        nodes.append({.id = item.id,
                      .minX = frame->left(),
                      .movable = movable,
                      .anchorable = anchorable,
                      .isOwnIcon = isOwnIcon});
    }
    return nodes;
}

} // namespace Pellmora
