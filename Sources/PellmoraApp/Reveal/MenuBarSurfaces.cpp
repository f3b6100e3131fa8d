#include <PellmoraApp/Reveal/MenuBarSurfaces.h>

#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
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

MenuBarSurfaces::MenuBarSurfaces(AppModel& model)
    : m_model(model)
{
}

void MenuBarSurfaces::applyInactiveHiding()
{
    m_inactiveHiding = {};
    InactiveMenuBarHiding& hiding = m_model.dependencies().inactiveHiding;
    if (m_model.isPreview() || !m_model.appliedPreferences().screens.hideOnInactiveMenuBars) {
        hiding.disable();
        setInactiveHidingNote(std::nullopt);
    } else if (m_model.desktop().screens.all().size() < 2) {
        hiding.disable();
        setInactiveHidingNote(
            L10n::translate(u"现在只连接了一台显示器，这项暂不起作用；接上第二台显示器后自动生效。"_s));
    } else if (!hiding.isActive()) {
        m_inactiveHiding = m_tasks.start(enableInactiveHiding());
    }
}

Task<> MenuBarSurfaces::enableInactiveHiding()
{
    ThisTask::throwIfCancelled();
    try {
        co_await m_model.dependencies().inactiveHiding.enable();
        setInactiveHidingNote(std::nullopt);
    } catch (const CancellationError&) {
        throw;
    } catch (const std::exception& error) {
        setInactiveHidingNote(L10n::format(u"没有生效：%@"_s, L10n::error(error)));
    }
}

void MenuBarSurfaces::setInactiveHidingNote(std::optional<QString> note)
{
    if (std::exchange(m_inactiveHidingNote, note) != note)
        m_model.announceChange();
}

void MenuBarSurfaces::applicationActivated(std::int32_t processID)
{
    m_model.reveal().applicationActivated(processID);
    if (processID != m_model.desktop().applications.own().processID)
        m_model.menuCover().otherApplicationActivated();
    m_overflowCheck = m_tasks.start(checkOverflowLater());
}

Task<> MenuBarSurfaces::checkOverflowLater()
{
    co_await m_model.clock().sleep(overflowCheckDelay);
    m_model.statusActions().refreshSectionsOverflow();
}

void MenuBarSurfaces::showHiddenIfWideScreen()
{
    SectionCommands& commands = m_model.sectionCommands();
    if (commands.keepsHiddenShown() && m_model.sections().visibility() == SectionVisibility::collapsed)
        commands.performSection(SectionCommand::toggleHidden);
}

void MenuBarSurfaces::collapseForBarModeChange()
{
    m_model.statusActions().dismissSecondaryBar();
    if (m_model.sections().visibility() != SectionVisibility::collapsed)
        m_model.sectionCommands().endReveal();
}

void MenuBarSurfaces::activateMenuBarGestures()
{
    m_gesturesStarted = true;
    applyGestures();
}

void MenuBarSurfaces::deactivateMenuBarGestures()
{
    m_gesturesStarted = false;
    m_model.reveal().stop();
}

void MenuBarSurfaces::applyGestures()
{
    const AppPreferences& preferences = m_model.appliedPreferences();
    m_model.reveal().apply(preferences.reveal, m_gesturesStarted && !m_model.isPreview(),
                           preferences.advanced.showsAllSectionsWhenCommandDragging);
}

/// A reveal asks often, and so its answer is kept for a moment.
bool MenuBarSurfaces::menuMayBeOpenForRehide()
{
    const WindowList& windows = m_model.menuBar().windows;
    if (!m_model.reveal().session()) {
        m_openMenuSample.reset();
        return OpenMenuWindows::mayBeOpen(windows);
    }
    const Instant now = m_model.clock().now();
    if (!m_openMenuSample || now - m_openMenuSample->takenAt >= openMenuSampleAge)
        m_openMenuSample = {OpenMenuWindows::mayBeOpen(windows), now};
    return m_openMenuSample->mayBeOpen;
}

void MenuBarSurfaces::dismissSurfaces()
{
    m_model.statusActions().closeSearchPanel();
    m_model.statusActions().dismissSecondaryBar();
    m_model.appearanceOverlay().removeAll();
    m_model.menuCover().release();
    m_model.arrangingNotice().dismiss();
}

void MenuBarSurfaces::releaseMenuBarSurfaces()
{
    dismissSurfaces();
    m_inactiveHiding = {};
    m_model.dependencies().inactiveHiding.disable();
    m_model.commandDrag().release();
    m_model.temporaryPlacement().stop();
    m_model.itemOpener().stop();
    m_model.triggerShows().stop();
    m_model.temporaryShows().clear();
}

} // namespace Pellmora
