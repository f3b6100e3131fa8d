#pragma once

#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraPlatform/Input/MenuBarInputSession.h>

namespace Pellmora {

/// Clicks a status item for the user. Its section has usually just been shown, so it waits for the item to appear.
class MenuBarItemClicker {
public:
    MenuBarItemClicker(MenuBarFacilities menuBar, DesktopFacilities desktop, Clock& clock);

    /// Answers the frame that was clicked, or throws a `SingleMoveError`.
    Task<QRectF> click(WindowNumber window, MouseButton button);

private:
    Task<QRectF> settledFrame(WindowNumber window);
    [[nodiscard]] std::optional<QRectF> frameOnScreen(WindowNumber window) const;

    const WindowList& m_windows;
    const Screens& m_screens;
    Clock& m_clock;
    MenuBarInputSession m_input;
};

} // namespace Pellmora
