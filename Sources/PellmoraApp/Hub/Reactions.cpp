/*
 * Answers events of the menu bar by calling the parts of AppModel in a fixed order. A reading
 * arrives at observed, which updates the bindings first, then the parts that need a whole reading,
 * and ends by starting an image pass. Layout operations and section commands report their end
 * here, and the parts waiting on them are told in turn. The object keeps no findings of its own,
 * only the handle and the scope of the image task.
 */
#include <PellmoraApp/Hub/Reactions.h>

#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Configuration/AdvancedSwitches.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Onboarding/FirstRun.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Reveal/RevealSettling.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Triggers/TriggerShows.h>

namespace Pellmora {
namespace {

/// An arrangement of up to this many moves is over before the user could read about it.
constexpr int mostMovesWithoutNotice = 5;

} // namespace

Reactions::Reactions(AppModel& model)
    : m_model(model)
{
}

void Reactions::observed(const QList<DiscoveredItem>& items, bool complete, std::uint64_t revision)
{
    MenuBarStartup& startup = m_model.startup();
    m_model.bindings().observe(items, complete, revision);
    // Only a complete reading leads to the write-back, the import and the arranging at launch. A
    // partial one that has items, with discovery idle, still creates boundaries and schedules a
    // reread; an empty partial one does neither.
    if (complete) {
        m_model.reindexer().noteRead();
        m_model.writeBack().syncIntentFromLiveLayout(revision);
        m_model.firstRun().importIfOwed();
        startup.createBoundariesIfNeeded();
        startup.arrangeAtLaunchIfReady();
        m_model.triggerShows().reconcileTriggerShows(false);
    } else if (!items.isEmpty() && !m_model.discovery().busy()) {
        startup.createBoundariesIfNeeded();
        startup.scheduleLaunchReread();
    }

    // A reading that arrives during an image pass starts no second one.
    if (!m_imageRefresh.isRunning())
        m_imageRefresh = m_tasks.start(refreshImages());
}

Task<> Reactions::refreshImages()
{
    co_return m_model.menuBarImages().refresh();
}

void Reactions::observationInvalidated()
{
    m_model.mirror().forgetBoundaries();
    m_model.bindings().suspend();
    // The pictures on show stay; only the backdrop sample goes, and missing images may be tried
    // again.
    m_model.menuBarImages().discardPending();
    m_model.layout().cancel();
    m_model.movement().cancel();
}

void Reactions::arrangementPlanned(int moves)
{
    // A plan of 5 moves stays silent, while one of 6 may show the notice. The callback reaches
    // disableArrangingNotice, which layoutBecameIdle follows up with a retry.
    if (moves > mostMovesWithoutNotice && m_model.createsBoundariesOnLaunch() && !m_model.isPreview()
        && !m_model.appliedPreferences().advanced.hidesNotifications)
        m_model.arrangingNotice().show([this] { m_model.advanced().disableArrangingNotice(); });
}

Task<> Reactions::layoutOperationFinished(bool relocation, bool completed)
{
    if (relocation && completed)
        m_model.relocation().relocationCompleted();
    // The opener hears of a failed relocation too, and is awaited before the sections are
    // resynchronized.
    if (relocation)
        co_await m_model.itemOpener().relocationFinished(completed);
    co_await m_model.sections().resynchronize();
    if (completed)
        m_model.menuBarImages().refreshLivePositions();
    // The pending drop is cleared whether or not the relocation succeeded. Any other operation
    // that failed gets no more than the resynchronizing above.
    if (relocation) {
        m_model.relocation().clearPendingDrop();
        m_model.triggerShows().relocationFinished(completed);
    } else if (completed) {
        m_model.triggerShows().settleStrandedShows();
    }
}

void Reactions::layoutBecameIdle()
{
    // Takes up the scan that Wiring::makeWayForLayoutOperation abandoned so that the operation
    // could start.
    m_model.discovery().resumeAbandonedScan();
    m_model.triggerShows().layoutBecameIdle();
    m_model.itemOpener().layoutBecameIdle();
    m_model.relocation().layoutIdle();
    m_model.arrangingNotice().finish();
    m_model.advanced().retryNoticeDisable();
    m_model.presets().rememberAppliedPreset();
    m_model.discovery().refreshIfStale(0s);
}

void Reactions::sectionCommandFinished(std::optional<SectionVisibility> visibility)
{
    m_model.discovery().resumeAbandonedScan();
    if (!m_model.sections().active()) {
        m_model.mirror().forgetBoundaries();
    } else if (!m_model.isPreview()) {
        m_model.menuBarImages().refreshLivePositions();
        // An empty visibility also differs from collapsed, so missing images are retried then too.
        if (visibility != SectionVisibility::collapsed)
            m_model.menuBarImages().retryMissingImages();
    }
    m_model.reveal().sectionsFinished(visibility);
    m_model.revealSettling().sectionsSettled(visibility);
}

} // namespace Pellmora
