/*
 * Brings the running items into the saved sections, on request or in a loop that tries by itself.
 * A request gathers the assignments and the room needed, then either starts the layout model or
 * leaves the reason in its status. The loop compares the live order with the saved one, waits for
 * a good moment, arranges, and looks again after a pause. Two flags outlive a single loop, so a
 * restart forgets neither a launch arrangement that is still owed nor the need to run in any
 * layout mode.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/Input/MenuBarInputState.h>

namespace Pellmora {

namespace {

constexpr auto readPollInterval = 100ms;
// 150 polls with 100 ms of sleep after each limit the wait to about 15 seconds.
constexpr int maximumReadPolls = 150;

bool ranToItsEnd(const LayoutResult& result)
{
    return result.outcome == LayoutOutcome::completed() || result.outcome == LayoutOutcome::incomplete();
}

} // namespace

Arrangement::Arrangement(Parts parts)
    : m_parts(parts)
{
}

void Arrangement::arrangeMenuBar(bool automatic)
{
    LayoutModel& layout = m_parts.layout;
    const SectionBinding binding = m_parts.bindings.sectionBinding();
    const auto assignments = m_parts.triggerShows.arrangeable(binding.assignments);
    const auto overflow = arrangementOverflow();
    // Asked before the test for empty assignments, so this reason is the one shown when both
    // apply.
    if (const auto refusal = m_parts.admission.arrangementUnavailableReason())
        layout.setStatus(*refusal);
    else if (assignments.isEmpty())
        layout.setStatus(L10n::translate(u"请先把项目加入布局，并确认本次运行的项目绑定。"_s));
    else
        layout.start(LayoutOperations::Arrange{assignments, overflow, binding.skipped, automatic});
}

std::optional<LayoutOverflow> Arrangement::arrangementOverflow()
{
    if (m_parts.document.isPreview() || !m_parts.statusActions.refreshSectionsOverflow())
        return std::nullopt;

    const LayoutMirror& mirror = m_parts.mirror;
    const auto reference = std::bind_front(&LayoutMirror::reference, &mirror);
    const auto barEnd = mirror.leftmostPinned(m_parts.discovery.displayItems()).and_then(reference);
    const auto entry = mirror.ownItem().and_then(reference);
    // A missing entry is accepted only while the own status item is hidden. In any other state its
    // place is simply not known, and the arrangement goes ahead without overflow data.
    if (!barEnd || (!entry && !std::holds_alternative<OwnStatusItemStates::Hidden>(mirror.ownStatusItem())))
        return std::nullopt;
    return LayoutOverflow{*barEnd, entry};
}

bool Arrangement::layoutArranged() const
{
    if (m_parts.document.isPreview())
        return false;
    // The bar as it stands is about to become the saved layout.
    if (m_parts.writeBack.pendingIntentSync())
        return true;
    // Without boundaries the live order can't be judged, and answering no keeps the automatic loop
    // trying.
    if (!m_parts.mirror.boundaries())
        return false;
    const SectionBinding binding = m_parts.bindings.sectionBinding();
    if (binding.error)
        return false;

    const LayoutOrder order = liveOrder();
    auto assignments = m_parts.triggerShows.arrangeable(binding.assignments);
    // Assignments whose item has no place in the live order are dropped, so that they can't keep
    // the answer at no.
    assignments.removeIf([&](const SectionAssignment& assignment) {
        return !order.contains(LayoutNodeID::item(assignment.item.runtimeID));
    });
    const auto placements = LayoutArrangement::chain(assignments);
    return LayoutArrangement::pending(placements, order, LayoutArrangement::managed(placements)).isEmpty();
}

LayoutOrder Arrangement::liveOrder() const
{
    const auto rows = m_parts.mirror.liveRows();
    // The order must follow the sections, with each boundary between its neighbors. With A always
    // hidden, B hidden and C visible, it reads A, always boundary, B, hidden boundary, C.
    LayoutOrder order;
    const auto appendSection = [&](ItemRegion region) {
        for (const QUuid& id : rows.value(region))
            order.append(LayoutNodeID::item(id));
    };
    appendSection(ItemRegion::alwaysHidden);
    order.append(LayoutNodeID::alwaysBoundary());
    appendSection(ItemRegion::hidden);
    order.append(LayoutNodeID::hiddenBoundary());
    appendSection(ItemRegion::visible);
    return order;
}

void Arrangement::scheduleAutomaticArrange(bool liveOnly)
{
    if (!m_parts.arrangesByItself)
        return;
    m_needsAnyMode = m_needsAnyMode || !liveOnly;
    m_loop = m_tasks.start(keepArranging(!m_needsAnyMode));
}

void Arrangement::scheduleLaunchArrange()
{
    m_launchArrangePending = true;
    scheduleAutomaticArrange(false);
}

Task<> Arrangement::keepArranging(bool liveOnly)
{
    ThisTask::throwIfCancelled();
    // The mode is read again on each round, so leaving the live mode ends a loop that was started
    // for it alone.
    for (int attempts = 0; attempts < maximumAttempts && (!liveOnly || isLive());) {
        if (layoutArranged()) {
            m_launchArrangePending = false;
            break;
        }
        // Only a round that tried to arrange counts as an attempt. Waiting for a good moment uses
        // none up, so a busy user can't exhaust the five.
        if (isGoodMoment()) {
            co_await arrangeAutomatically();
            ++attempts;
        }
        co_await m_parts.clock.sleep(m_parts.power.pollingInterval(retryInterval));
    }
    // Reached when the loop ends by itself. A loop thrown out by throwIfCancelled skips this, so
    // the loop that replaces it still finds the flag set.
    m_needsAnyMode = false;
}

Task<> Arrangement::arrangeAutomatically()
{
    arrangeMenuBar(true);
    // arrangeMenuBar doesn't return a refusal. A layout model that isn't busy afterwards means
    // that no arrangement is running and there is no result to wait for.
    if (!m_parts.layout.busy())
        co_return;
    const auto result = co_await m_parts.layout.finished();
    // An incomplete run also settles the launch arrangement. The current loop still goes on until
    // the order fits or its attempts are used up.
    if (result && ranToItsEnd(*result))
        m_launchArrangePending = false;
}

bool Arrangement::isGoodMoment() const
{
    // A drag by hand asks for its write-back only a while after the drop, and would be undone until then.
    return isUndisturbed() && !m_parts.commandDrag.commandDragging()
           && !m_parts.admission.arrangementUnavailableReason() && m_parts.mirror.menuBarOnScreen();
}

/// An item that is shown for a while stands outside its section, and would be put back before its time.
bool Arrangement::isUndisturbed() const
{
    return !m_parts.reindexer.reading() && MenuBarInputState::quiet(m_parts.input, inputQuietTime)
           && !m_parts.systemLoad.paused() && !m_parts.mirror.itemsAreDisplaced();
}

bool Arrangement::isLive() const
{
    return m_parts.document.appliedPreferences().layoutMode == LayoutMode::live;
}

bool Arrangement::reindexEligible() const
{
    const DiscoveryModel& discovery = m_parts.discovery;
    return !m_parts.document.isPreview() && discovery.trusted() && discovery.sessionAvailable()
           && discovery.lastCompletedAt() && discovery.conflicts().isEmpty();
}

Task<> Arrangement::readMenuBarOnce()
{
    DiscoveryModel& discovery = m_parts.discovery;
    // Success is a change of this time, not the end of busy: a read may end without completing,
    // and the next poll then asks for another. A read already under way at the call counts too, if
    // it completes. Running out of polls returns just as success does, so the return alone doesn't
    // prove a new read.
    const auto lastRead = discovery.lastCompletedAt();
    for (int poll = 0; poll < maximumReadPolls; ++poll) {
        if (!discovery.busy()) {
            if (discovery.lastCompletedAt() != lastRead)
                co_return;
            discovery.refreshIfStale(0s);
        }
        co_await m_parts.clock.sleep(readPollInterval);
    }
}

void Arrangement::reindexFinished()
{
    // A launch arrangement that is still owed schedules a loop for any mode. Otherwise only the
    // live mode gets here, and the loop is limited to it.
    if (m_launchArrangePending || isLive())
        scheduleAutomaticArrange(!m_launchArrangePending);
}

} // namespace Pellmora
