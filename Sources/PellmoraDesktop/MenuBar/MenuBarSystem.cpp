/*
 * Ties the menu bar model to the desktop around it. The constructor brings the bar up to date once
 * from the screens, the theme and the owner of the menu bar, then connects their change signals to
 * the same methods. Those methods read the current state afresh and take nothing from the signal.
 * facilities() hands out references into this object, so they must not outlive it.
 */
#include <PellmoraDesktop/MenuBar/MenuBarSystem.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Session/UserSession.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

namespace {

static_assert(Screen::menuBarHeight == StatusBar::thickness);

std::vector<BarScreen> barScreens(const Screens& screens)
{
    std::vector<BarScreen> result;
    for (const Screen& screen : screens.all()) {
        // A screen from y 0 to 1080 with a menuBarTop of 24 gives a frame from 24 to 1080. Only
        // the active screen can be covered, and only while the active space is full screen.
        result.push_back({
            .id = screen.id,
            // The bar's own part of the screen, below any panel of another program.
            .frame = screen.frame.adjusted(0, screen.menuBarTop, 0, 0),
            .scale = screen.scale,
            .notch = screen.notch(),
            .covered = screens.activeSpaceIsFullScreen() && screens.active() == screen,
        });
    }
    return result;
}

} // namespace

MenuBarSystem::MenuBarSystem(const DesktopFacilities& desktop, Clock& clock, Defaults& defaults)
    : m_desktop(desktop)
    , m_bar(defaults, barScreens(desktop.screens))
    , m_clockItem(m_bar, clock)
    , m_poster(m_bar, desktop.events)
{
    announceSystemOwners(clock.wallTime());
    followActiveScreen();
    followTheme();
    followMenuBarOwner();

    // A change of space matters here too, since it can change whether the active screen is
    // covered.
    for (const auto signal : {&Screens::changed, &Screens::activeScreenChanged, &Screens::activeSpaceChanged})
        connect(&desktop.screens, signal, this, &MenuBarSystem::followActiveScreen);
    connect(&desktop.theme, &DesktopTheme::changed, this, &MenuBarSystem::followTheme);
    connect(&desktop.applications, &RunningApplications::menuBarOwnerChanged, this, &MenuBarSystem::followMenuBarOwner);
    connect(&desktop.session, &UserSession::machineAwakeChanged, this, [this] { m_clockItem.restart(); });
}

MenuBarFacilities MenuBarSystem::facilities()
{
    return {m_bar, m_windows, m_accessibility, m_capture, m_poster, m_bar.background()};
}

void MenuBarSystem::announceSystemOwners(const QDateTime& launchDate)
{
    for (const auto& owner : {SystemOwners::controlCenter, SystemOwners::dock}) {
        m_desktop.applications.announce(DesktopApplication{
            .processID = owner.processID,
            .bundleIdentifier = owner.bundleIdentifier.toString(),
            .name = owner.name.toString(),
            .launchToken = QString::number(launchDate.toSecsSinceEpoch()),
            .launchDate = launchDate,
        });
    }
}

void MenuBarSystem::followActiveScreen()
{
    // The screens go in first, so that the bar already knows the one that is activated next. With
    // no active screen, nothing is activated here.
    m_bar.setScreens(barScreens(m_desktop.screens));
    if (const auto active = m_desktop.screens.active())
        m_bar.activateScreen(active->id);
}

void MenuBarSystem::followTheme()
{
    m_bar.background().setLook({.dark = m_desktop.theme.isDark(), .translucent = m_desktop.theme.hasCompositor()});
}

void MenuBarSystem::followMenuBarOwner()
{
    // ApplicationMenus::titles() compares process IDs and not names, which is why the name alone
    // can be ours below.
    if (const auto owner = m_desktop.applications.menuBarOwner())
        m_bar.setOwningApplication({owner->processID, owner->name});
    else // The empty desktop goes by our name, but does not show our menus.
        m_bar.setOwningApplication({SystemOwners::dock.processID, m_desktop.applications.own().name});
}

} // namespace Pellmora
