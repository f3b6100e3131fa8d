/*
 * Takes the menu bar over from the frontmost application and hands it back, with one flag for a
 * reveal's cover and one for the user's. A reveal's cover goes through preference, overlap and
 * ownership checks, while the user's hotkey asks for ownership directly. Giving back depends on
 * these flags, so they must change together with the ownership.
 */
#include <PellmoraApp/Reveal/MenuCover.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Reveal/RevealSettling.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Reveal/ApplicationMenuOverlap.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>
#include <PellmoraPlatform/Reveal/MenuBarOwnership.h>

namespace Pellmora {
namespace {

/// How long the desktop gets to hand the menu bar over.
constexpr auto handOverTime = 300ms;

} // namespace

MenuCover::MenuCover(Parts parts)
    : m_parts(parts)
{
}

Task<> MenuCover::coverMenusIfNeeded()
{
    if (!mayCover())
        co_return;
    m_parts.images.refreshLivePositions();
    // The overlap is measured from the positions just refreshed, and ownership is requested only
    // if there is one.
    if (!itemsReachMenus() || !m_parts.ownership.take())
        co_return;
    // Set before the wait, so that a second call is turned away by mayCover and a collapse during
    // the wait can end the cover.
    m_coveredForReveal = true;
    co_await shielded(m_parts.clock.sleep(handOverTime));
    if (!ownsMenuBar())
        endRevealCover(false);
}

void MenuCover::endRevealCover(bool reactivatingPrevious)
{
    // Repeated calls are harmless, because only the one that lowers the flag gives the menu bar
    // back.
    if (std::exchange(m_coveredForReveal, false) && !m_coveredByUser)
        m_parts.ownership.giveBack(reactivatingPrevious);
}

void MenuCover::otherApplicationActivated()
{
    endRevealCover(false);
}

void MenuCover::toggleApplicationMenus()
{
    if (m_parts.document.isPreview())
        return;
    // During a reveal's cover the hotkey uncovers the menus; it does not turn that cover into the
    // user's.
    if (m_coveredByUser || m_coveredForReveal)
        return release();
    m_coveredByUser = m_parts.ownership.take();
    if (!m_coveredByUser)
        m_parts.document.refuse(
            L10n::translate(u"没能盖住应用菜单：系统开着“自动隐藏和显示菜单栏”，或没有允许切换。"_s));
}

void MenuCover::release()
{
    if (!m_coveredByUser && !m_coveredForReveal)
        return;
    // Both flags fall before the menu bar is given back, so an activation that this causes finds
    // no cover to end.
    m_coveredByUser = m_coveredForReveal = false;
    m_parts.ownership.giveBack(true);
}

bool MenuCover::mayCover() const
{
    return m_parts.document.appliedPreferences().advanced.hidesApplicationMenus && !m_coveredForReveal
           && !m_coveredByUser && m_parts.settling.isRevealed();
}

bool MenuCover::itemsReachMenus() const
{
    const auto screen = m_parts.screens.primary();
    if (!screen || !m_parts.mirror.menuBarOnScreen())
        return false;
    const auto menuEdge = ApplicationMenuBar(m_parts.accessibility).ownerRightEdge(screen->frame);
    return ApplicationMenuOverlap::shouldCoverApplicationMenu(m_parts.settling.shownMinXs(), menuEdge,
                                                              screen->notch().transform(&QRectF::right));
}

bool MenuCover::ownsMenuBar() const
{
    return ApplicationMenuBar(m_parts.accessibility).ownerProcessID() == m_parts.applications.own().processID;
}

} // namespace Pellmora
