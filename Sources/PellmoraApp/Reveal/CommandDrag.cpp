/*
 * Shows all sections while the user drags in the menu bar with the Command key, and afterwards
 * brings back what was visible before. The start of a drag passes admit, which records the
 * visibility; its end starts finish, which waits, restores, and then requests the write-back and a
 * refresh. m_dragging stays set until finish is done, so a drag that begins meanwhile continues
 * the earlier one and keeps its recorded visibility.
 */
#include <PellmoraApp/Reveal/CommandDrag.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

namespace Pellmora {
namespace {

/// A drag that begins this soon after another finds the sections still shown.
constexpr auto finishDelay = 500ms;
constexpr int restoreAttempts = 10;
constexpr auto retryDelay = 500ms;
// 150 checks at 20 ms make about 3 seconds of waiting for input in each attempt to restore.
constexpr int idleChecks = 150;
constexpr auto idleCheckInterval = 20ms;

} // namespace

CommandDrag::CommandDrag(Parts parts)
    : m_parts(parts)
{
}

void CommandDrag::commandDrag(bool began)
{
    if (!began) {
        // The end of a drag that was not admitted is ignored, and a repeated end does not restart
        // a finish that is running.
        if (m_dragging && !m_finishing.isRunning())
            m_finishing = m_tasks.start(finish());
        return;
    }
    m_finishing = {};
    // A drag that is still open skips admit. Otherwise m_restore would be overwritten with the
    // state that the drag itself caused, and the sections would stay open.
    if (!m_dragging && !admit())
        return;
    m_parts.sectionDriver.setShowsDivider(true);
    if (m_parts.sections.visibility() != SectionVisibility::allShown)
        m_parts.sectionCommands.handOverSection(SectionCommand::showAll, std::nullopt);
}

// Forgets the drag without restoring anything. m_restore may keep its value, since admit sets it
// again before another finish can read it.
void CommandDrag::release()
{
    m_finishing = {};
    m_dragging = false;
    m_before.reset();
}

bool CommandDrag::admit()
{
    if (m_parts.document.isPreview() || m_parts.admission.revealBlockedReason() || !m_parts.sections.active()
        || !m_parts.document.appliedPreferences().advanced.showsAllSectionsWhenCommandDragging)
        return false;
    m_dragging = true;
    m_restore = m_parts.sections.visibility();
    // Cleared first, so that rows from an earlier drag do not linger when no items are stranded
    // this time.
    m_before.reset();
    if (!m_parts.temporaryShows.strandedIDs().isEmpty())
        m_before = m_parts.mirror.liveRows();
    return true;
}

Task<> CommandDrag::finish()
{
    co_await m_parts.clock.sleep(finishDelay);
    m_parts.sectionDriver.setShowsDivider(m_parts.document.appliedPreferences().menuBarIcon.showsDivider);
    if (m_restore && m_restore != SectionVisibility::allShown && !co_await restore(*m_restore))
        m_parts.document.setErrorMessage(
            L10n::translate(u"⌘ 拖动结束后没能把分区恢复成拖动前的样子，可点菜单栏图标手动收起。"_s));

    // Cleared after the restoring and not before, because a drag that begins during it must still
    // count as the same one.
    m_dragging = false;
    m_parts.writeBack.request();
    m_parts.discovery.refreshIfStale(0s);
}

/// False when the command never got its turn. How it went once it did is for the section model to tell.
Task<bool> CommandDrag::restore(SectionVisibility visibility)
{
    SectionModel& sections = m_parts.sections;
    // Whatever is not collapsed is restored by showing the hidden section. finish does not call
    // this for allShown.
    const auto command =
        visibility == SectionVisibility::collapsed ? SectionCommand::collapse : SectionCommand::showHidden;
    for (int attempt = 0; attempt < restoreAttempts; ++attempt) {
        co_await sections.waitUntilIdle();
        // An attempt succeeds if no input is held and the sections either have the wanted
        // visibility already or take the command. A result from performSection counts as a refusal
        // and leads to another attempt after the delay.
        if (co_await waitForIdleInput()
            && (sections.visibility() == visibility
                || !m_parts.sectionCommands.performSection(command, std::nullopt))) {
            co_await sections.waitUntilIdle();
            co_return true;
        }
        co_await m_parts.clock.sleep(retryDelay);
    }
    co_return false;
}

Task<bool> CommandDrag::waitForIdleInput()
{
    for (int check = 0; check < idleChecks; ++check) {
        if (!m_parts.input.isAnythingHeld())
            co_return true;
        co_await m_parts.clock.sleep(idleCheckInterval);
    }
    co_return false;
}

} // namespace Pellmora
