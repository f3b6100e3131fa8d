#pragma once

#include <PellmoraDesktop/Screens/Screens.h>

#include <xcb/xcb.h>

#include <set>

class QScreen;

namespace Pellmora {

class Defaults;
class X11ActiveWindow;
class X11Connection;

/// The screens as Qt reports them, and the workspace as the window manager does. The default "NotchWidth", read at
/// launch, gives the primary screen a notch.
class X11Screens final : public Screens {
public:
    X11Screens(X11Connection& x11, const X11ActiveWindow& activeWindow, const Defaults& defaults);

private:
    void watch(const QScreen* screen);
    void refreshScreens();
    void refreshActiveSpace();
    void refreshDocks();
    void handle(const xcb_generic_event_t& event);
    /// How far, in pixels, the struts of other programs' docks reach down into the screen from its top.
    [[nodiscard]] double topStrut(const QScreen& screen);

    X11Connection& m_x11;
    const X11ActiveWindow& m_activeWindow;
    double m_notchWidth;
    std::set<xcb_window_t> m_docks; ///< Other programs' panels.
};

} // namespace Pellmora
