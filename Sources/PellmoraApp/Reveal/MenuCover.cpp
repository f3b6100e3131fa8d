#include <PellmoraApp/Reveal/MenuCover.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Reveal/RevealSettling.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Reveal/ApplicationMenuOverlap.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>
#include <PellmoraPlatform/Reveal/MenuBarOwnership.h>

namespace Pellmora {
namespace {

/// How long the desktop gets to hand the menu bar over.
constexpr auto handOverTime = 300ms;

} // namespace

MenuCover::MenuCover(AppModel& model)
    : m_model(model)
{
}

Task<> MenuCover::coverMenusIfNeeded()
{
    if (!mayCover())
        co_return;
    m_model.menuBarImages().refreshLivePositions();
    if (!itemsReachMenus() || !m_model.menuBarOwnership().take())
        co_return;
    m_coveredForReveal = true;
    co_await shielded(m_model.clock().sleep(handOverTime));
    if (!ownsMenuBar())
        endRevealCover(false);
}

void MenuCover::endRevealCover(bool reactivatingPrevious)
{
    if (std::exchange(m_coveredForReveal, false) && !m_coveredByUser)
        m_model.menuBarOwnership().giveBack(reactivatingPrevious);
}

void MenuCover::otherApplicationActivated()
{
    endRevealCover(false);
}

void MenuCover::toggleApplicationMenus()
{
    if (m_model.isPreview())
        return;
    if (m_coveredByUser || m_coveredForReveal)
        return release();
    m_coveredByUser = m_model.menuBarOwnership().take();
    if (!m_coveredByUser)
        m_model.refuse(L10n::translate(u"没能盖住应用菜单：系统开着“自动隐藏和显示菜单栏”，或没有允许切换。"_s));
}

void MenuCover::release()
{
    if (!m_coveredByUser && !m_coveredForReveal)
        return;
    m_coveredByUser = m_coveredForReveal = false;
    m_model.menuBarOwnership().giveBack(true);
}

bool MenuCover::mayCover() const
{
    return m_model.appliedPreferences().advanced.hidesApplicationMenus && !m_coveredForReveal && !m_coveredByUser
           && m_model.revealSettling().isRevealed();
}

bool MenuCover::itemsReachMenus() const
{
    const auto screen = m_model.desktop().screens.primary();
    if (!screen || !m_model.mirror().menuBarOnScreen())
        return false;
    const auto menuEdge = ApplicationMenuBar(m_model.menuBar().accessibility).ownerRightEdge(screen->frame);
    return ApplicationMenuOverlap::shouldCoverApplicationMenu(m_model.revealSettling().shownMinXs(), menuEdge,
                                                              screen->notch().transform(&QRectF::right));
}

bool MenuCover::ownsMenuBar() const
{
    return ApplicationMenuBar(m_model.menuBar().accessibility).ownerProcessID()
           == m_model.desktop().applications.own().processID;
}

} // namespace Pellmora
