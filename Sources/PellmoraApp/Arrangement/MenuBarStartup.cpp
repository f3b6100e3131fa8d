/*
 * Takes the bar from launch to its first arrangement as a chain of tasks: creating the boundaries
 * leads into the collapse, and the collapse into the arrangement. A collapse that was refused is
 * remembered in `m_collapseAwaitsLayout`, and the arrangement step then sends control back through
 * the collapse before it schedules anything. `m_arrangedAtLaunch` divides the run in two: before
 * it is set, incomplete reads may be repeated, and afterwards only saved items that turn up late
 * cause another arrangement.
 */
#include <PellmoraApp/Arrangement/MenuBarStartup.h>

#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>

namespace Pellmora {

namespace {

/// How often one re-read asks before it gives up. An operation on the menu bar keeps a read from starting.
constexpr int maximumReadRequests = 30;

/// Our own items are there from the first moment, and so don't show that other programs have found the bar yet.
bool savedItemsHaveArrived(const ItemBindings& bindings, const std::vector<LayoutEntry>& saved)
{
    const auto isOurs = [](const auto& named) { return named.bundleIdentifier == ProductIdentifiers::application; };
    const SectionBinding binding = bindings.sectionBinding();
    // A saved layout of two own items and one foreign item has to wait until the foreign one is
    // among the assignments. If all saved items are ours, there is nobody to wait for, and a
    // binding without an error is enough.
    return !binding.error
           && (!std::ranges::all_of(binding.assignments, isOurs, &SectionAssignment::item)
               || std::ranges::all_of(saved, isOurs, &LayoutEntry::identity));
}

} // namespace

MenuBarStartup::MenuBarStartup(Parts parts)
    : m_parts(parts)
{
}

void MenuBarStartup::createBoundariesIfNeeded()
{
    if (!actsOnMenuBar() || m_creatingBoundaries || m_parts.sections.isPrepared() || !m_parts.admission.operationsIdle()
        || m_parts.clock.now() < m_boundaryRetryAfter)
        return;
    // Set before the task starts, so that a second request is turned away while the coroutine is
    // suspended.
    m_creatingBoundaries = true;
    m_tasks.start(createBoundaries());
}

Task<> MenuBarStartup::createBoundaries()
{
    const bool wereCreated = co_await m_parts.sections.prepareBoundaries();
    m_creatingBoundaries = false;
    if (!wereCreated) {
        // A failure at second 100 turns requests away until second 160. Nothing is scheduled for
        // that moment, so a later request has to make the new attempt.
        m_boundaryRetryAfter = m_parts.clock.now() + boundaryRetryDelay;
        co_return;
    }
    co_await collapseAndArrange();
}

Task<> MenuBarStartup::collapseAndArrange()
{
    co_await collapseAtLaunch();
    arrangeAtLaunchIfReady();
}

Task<> MenuBarStartup::collapseAtLaunch()
{
    const SectionModel& sections = m_parts.sections;
    SectionCommands& commands = m_parts.sectionCommands;

    co_await sections.waitUntilIdle();
    // Taken down before the collapse is tried, so that `arrangeAtLaunchIfReady` knows whether to
    // come back here first.
    m_collapseAwaitsLayout = m_parts.admission.sectionRefusal().has_value();
    if (sections.visibility() != SectionVisibility::collapsed && !commands.handOverSection(SectionCommand::collapse))
        co_await sections.waitUntilIdle();

    // The command is a toggle, so it is given only while the sections are collapsed.
    if (commands.keepsHiddenShown() && sections.visibility() == SectionVisibility::collapsed
        && !commands.performSection(SectionCommand::toggleHidden))
        co_await sections.waitUntilIdle();
}

void MenuBarStartup::arrangeAtLaunchIfReady()
{
    const bool isReady = m_parts.startsUpMenuBar && (owesFirstArrangement() || latecomerHasArrived())
                         && m_parts.sections.isPrepared() && m_parts.admission.operationsIdle()
                         && !m_parts.document.loadError()
                         && savedItemsHaveArrived(m_parts.bindings, m_parts.document.draft().entries)
                         && m_parts.mirror.menuBarOnScreen();
    if (!isReady)
        return;
    // Returns before `m_arrangedAtLaunch` is set, so the first arrangement is still owed when the
    // new task arrives here again.
    if (std::exchange(m_collapseAwaitsLayout, false)) {
        m_tasks.start(collapseAndArrange());
        return;
    }
    // The first pass notes who is absent and starts the period. Later passes only shrink the set:
    // with A, B and C awaited and B now bound, A and C remain. An item that disappears later is
    // not added, and the deadline doesn't move.
    if (std::exchange(m_arrangedAtLaunch, true)) {
        m_awaitedEntries.intersect(absentEntries());
    } else {
        m_awaitedEntries = absentEntries();
        m_awaitedUntil = m_parts.clock.now() + latecomerPeriod;
    }
    m_parts.arrangement.scheduleLaunchArrange();
}

void MenuBarStartup::scheduleLaunchReread()
{
    if (!actsOnMenuBar() || !owesFirstArrangement() || m_reread.isRunning() || m_rereadsLeft == 0)
        return;
    --m_rereadsLeft;
    m_reread = m_tasks.start(reread());
}

Task<> MenuBarStartup::reread()
{
    DiscoveryModel& discovery = m_parts.discovery;
    // Sleeps before each request, so 30 requests at 2 seconds take about a minute. The loop ends
    // as soon as a read is under way, whoever started it.
    for (int request = 0; request < maximumReadRequests; ++request) {
        co_await m_parts.clock.sleep(rereadInterval);
        if (!owesFirstArrangement() || discovery.busy() || !discovery.trusted())
            co_return;
        discovery.refreshIfStale(0s);
        if (discovery.busy())
            co_return;
    }
}

bool MenuBarStartup::actsOnMenuBar() const
{
    return m_parts.startsUpMenuBar && !m_parts.document.isPreview();
}

bool MenuBarStartup::owesFirstArrangement() const
{
    return !m_arrangedAtLaunch && m_parts.document.appliedPreferences().onboardingCompleted;
}

bool MenuBarStartup::latecomerHasArrived() const
{
    return m_parts.clock.now() < m_awaitedUntil && !absentEntries().contains(m_awaitedEntries);
}

QSet<QUuid> MenuBarStartup::absentEntries() const
{
    // Without usable bindings every saved entry counts as absent, so an unusable observation
    // doesn't look like an arrival.
    const auto bound = m_parts.bindings.currentBindings().value_or(ItemBindings::Bindings());
    QSet<QUuid> absent;
    for (const LayoutEntry& entry : m_parts.document.draft().entries) {
        if (!bound.contains(entry.identity.logicalID))
            absent.insert(entry.identity.logicalID);
    }
    return absent;
}

} // namespace Pellmora
