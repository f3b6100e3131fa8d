#pragma once

#include <PellmoraShelf/Services/ShelfFullscreenWatch.h>
#include <PellmoraShelf/Services/ShelfScreenList.h>
#include <PellmoraShelf/Services/ShelfSessionWatch.h>

namespace Pellmora {

class Screens;
class UserSession;

/// The session as logind, the lockers and the server's screen saver report it: asleep, screens off (the server turns
/// its screen saver on when it powers them down), another user at the console, locked.
class DesktopShelfSessionWatch final : public ShelfSessionWatch {
public:
    explicit DesktopShelfSessionWatch(const UserSession& session);

    [[nodiscard]] ShelfSessionState state() const override;

private:
    const UserSession& m_session;
};

/// Whether the active window is in full screen, which changes no workspace here.
class DesktopShelfFullscreenWatch final : public ShelfFullscreenWatch {
public:
    explicit DesktopShelfFullscreenWatch(const Screens& screens);

    [[nodiscard]] bool activeWindowIsFullscreen() const override;

private:
    const Screens& m_screens;
    bool m_fullscreen;
};

/// The connected screens, the primary first, with the notch that the default "NotchWidth" gives the primary one.
class DesktopShelfScreenList final : public ShelfScreenList {
public:
    explicit DesktopShelfScreenList(const Screens& screens);

    [[nodiscard]] std::vector<ShelfScreen> screens() const override;
    [[nodiscard]] std::optional<ShelfScreenId> focusedScreen() const override;

private:
    const Screens& m_screens;
};

} // namespace Pellmora
