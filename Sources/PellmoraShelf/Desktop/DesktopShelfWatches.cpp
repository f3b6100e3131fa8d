/*
 * Adapts the desktop's session and screen objects to the narrower services that the shelf asks.
 * Each adapter holds a reference to its source, which must outlive it, and passes the source's
 * signals on as its own, without data, so that a listener asks again. The session state and the
 * screen list are read from the source at each call; only the full-screen flag is kept, to tell
 * real changes from other space changes.
 */
#include <PellmoraShelf/Desktop/DesktopShelfWatches.h>

#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Session/UserSession.h>

namespace Pellmora {

DesktopShelfSessionWatch::DesktopShelfSessionWatch(const UserSession& session)
    : m_session(session)
{
    for (const auto signal : {&UserSession::activeChanged, &UserSession::lockedChanged,
                              &UserSession::screensAwakeChanged, &UserSession::machineAwakeChanged})
        connect(&m_session, signal, this, &ShelfSessionWatch::changed);
}

ShelfSessionState DesktopShelfSessionWatch::state() const
{
    return {.systemAwake = m_session.machineAwake(),
            .displayAwake = m_session.screensAwake(),
            .sessionActive = m_session.isActive(),
            .unlocked = !m_session.isLocked()};
}

DesktopShelfFullscreenWatch::DesktopShelfFullscreenWatch(const Screens& screens)
    : m_screens(screens)
    , m_fullscreen(screens.activeSpaceIsFullScreen())
{
    // The space also changes with the workspace, which alone tells the shelf nothing.
    connect(&m_screens, &Screens::activeSpaceChanged, this, [this] {
        const bool fullscreen = m_screens.activeSpaceIsFullScreen();
        // The exchange stores the new value before the signal goes out, so a listener that calls
        // activeWindowIsFullscreen() from its slot gets the new one. A change that goes from false
        // to false emits nothing.
        if (std::exchange(m_fullscreen, fullscreen) != fullscreen)
            Q_EMIT changed();
    });
}

bool DesktopShelfFullscreenWatch::activeWindowIsFullscreen() const
{
    return m_fullscreen;
}

DesktopShelfScreenList::DesktopShelfScreenList(const Screens& screens)
    : m_screens(screens)
{
    connect(&m_screens, &Screens::changed, this, &ShelfScreenList::screensChanged);
    connect(&m_screens, &Screens::focusedScreenChanged, this, &ShelfScreenList::focusedScreenChanged);
}

std::vector<ShelfScreen> DesktopShelfScreenList::screens() const
{
    std::vector<ShelfScreen> screens;
    for (const Screen& screen : m_screens.all())
        screens.emplace_back(screen.id, screen.frame, screen.notchWidth, Screen::menuBarHeight);
    return screens;
}

std::optional<ShelfScreenId> DesktopShelfScreenList::focusedScreen() const
{
    // Stays empty when no screen has the focus.
    return m_screens.focused().transform([](const Screen& screen) { return screen.id; });
}

} // namespace Pellmora
