/*
 * Reacts to changes of screen, frontmost application and preferences by reading the current state
 * and switching the matching collaborator on or off. The slower work, turning on inactive hiding
 * and checking for overflow, runs as tasks started in m_tasks, whose handles are kept as members.
 * Whether gestures have been started is remembered here, because the reveal model is told again on
 * later preference changes. Teardown first takes the surfaces down and then stops the sources of
 * new ones.
 */
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>

#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Opening/TemporaryPlacement.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/Sections/InactiveMenuBarHiding.h>

namespace Pellmora {

MenuBarSurfaces::MenuBarSurfaces(Parts parts)
    : m_parts(parts)
{
}

void MenuBarSurfaces::applyInactiveHiding()
{
    m_inactiveHiding = {};
    InactiveMenuBarHiding& hiding = m_parts.inactiveHiding;
    // The order of the cases decides the note. With the preference off there is nothing to
    // explain, so the note is cleared; with it on and one screen, the note says why nothing
    // happens. With two screens, hiding that is already active is left alone.
    if (m_parts.document.isPreview() || !m_parts.document.appliedPreferences().screens.hideOnInactiveMenuBars) {
        hiding.disable();
        setInactiveHidingNote(std::nullopt);
    } else if (m_parts.screens.all().size() < 2) {
        hiding.disable();
        setInactiveHidingNote(
            L10n::translate(u"现在只连接了一台显示器，这项暂不起作用；接上第二台显示器后自动生效。"_s));
    } else if (!hiding.isActive()) {
        m_inactiveHiding = m_tasks.start(enableInactiveHiding());
    }
}

Task<> MenuBarSurfaces::enableInactiveHiding()
{
    // A task cancelled before its first step must not turn on hiding that has been switched off
    // since.
    ThisTask::throwIfCancelled();
    try {
        co_await m_parts.inactiveHiding.enable();
        setInactiveHidingNote(std::nullopt);
    } catch (const CancellationError&) {
        // Cancellation is not a failure to enable, so it passes on without leaving a note for the
        // user.
        throw;
    } catch (const std::exception& error) {
        setInactiveHidingNote(L10n::format(u"没有生效：%@"_s, L10n::error(error)));
    }
}

void MenuBarSurfaces::setInactiveHidingNote(std::optional<QString> note)
{
    // The note is copied into the member, not moved, because the comparison with the old value
    // still needs it.
    if (std::exchange(m_inactiveHidingNote, note) != note)
        Q_EMIT changed();
}

void MenuBarSurfaces::applicationActivated(std::int32_t processID)
{
    m_parts.reveal.applicationActivated(processID);
    // Our own activation must not end a reveal's cover, since the cover holds while our process
    // owns the menu bar.
    if (processID != m_parts.applications.own().processID)
        m_parts.menuCover.otherApplicationActivated();
    m_overflowCheck = m_tasks.start(checkOverflowLater());
}

Task<> MenuBarSurfaces::checkOverflowLater()
{
    co_await m_parts.clock.sleep(overflowCheckDelay);
    m_parts.statusActions.refreshSectionsOverflow();
}

void MenuBarSurfaces::showHiddenIfWideScreen()
{
    SectionCommands& commands = m_parts.sectionCommands;
    // The command is a toggle, so it is sent only from the collapsed state; an unknown visibility
    // sends nothing.
    if (commands.keepsHiddenShown() && m_parts.sections.visibility() == SectionVisibility::collapsed)
        commands.performSection(SectionCommand::toggleHidden);
}

void MenuBarSurfaces::collapseForBarModeChange()
{
    m_parts.statusActions.dismissSecondaryBar();
    // An unknown visibility differs from collapsed too, and so also ends the reveal.
    if (m_parts.sections.visibility() != SectionVisibility::collapsed)
        m_parts.sectionCommands.endReveal();
}

void MenuBarSurfaces::activateMenuBarGestures()
{
    m_gesturesStarted = true;
    applyGestures();
}

void MenuBarSurfaces::deactivateMenuBarGestures()
{
    // With the flag lowered, a later applyGestures passes the model an inactive state instead of
    // starting it again.
    m_gesturesStarted = false;
    m_parts.reveal.stop();
}

void MenuBarSurfaces::applyGestures()
{
    const AppPreferences& preferences = m_parts.document.appliedPreferences();
    m_parts.reveal.apply(preferences.reveal, m_gesturesStarted && !m_parts.document.isPreview(),
                         preferences.advanced.showsAllSectionsWhenCommandDragging);
}

/// A reveal asks often, and so its answer is kept for a moment.
bool MenuBarSurfaces::menuMayBeOpenForRehide()
{
    const WindowList& windows = m_parts.windows;
    if (!m_parts.reveal.session()) {
        // Without a session the sample is dropped, so the next reveal starts from a fresh reading.
        m_openMenuSample.reset();
        return OpenMenuWindows::mayBeOpen(windows);
    }
    const Instant now = m_parts.clock.now();
    // A sample taken at 0 ms still answers at 249 ms and is replaced at 250 ms.
    if (!m_openMenuSample || now - m_openMenuSample->takenAt >= openMenuSampleAge)
        m_openMenuSample = {OpenMenuWindows::mayBeOpen(windows), now};
    return m_openMenuSample->mayBeOpen;
}

void MenuBarSurfaces::dismissSurfaces()
{
    m_parts.statusActions.closeSearchPanel();
    m_parts.statusActions.dismissSecondaryBar();
    m_parts.appearanceOverlay.removeAll();
    m_parts.menuCover.release();
    m_parts.arrangingNotice.dismiss();
}

void MenuBarSurfaces::releaseMenuBarSurfaces()
{
    dismissSurfaces();
    m_inactiveHiding = {};
    m_parts.inactiveHiding.disable();
    m_parts.commandDrag.release();
    m_parts.temporaryPlacement.stop();
    m_parts.itemOpener.stop();
    m_parts.triggerShows.stop();
    m_parts.temporaryShows.clear();
}

} // namespace Pellmora

#include "moc_MenuBarSurfaces.cpp"
