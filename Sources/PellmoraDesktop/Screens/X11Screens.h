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
    /// The struts of other programs' docks, each in the partial form, in pixels. Read once for all the screens.
    [[nodiscard]] QList<QList<std::uint32_t>> dockStruts();
    /// How far, in pixels, the struts reach down into the screen from its top.
    [[nodiscard]] static double topStrut(const QScreen& screen, const QList<QList<std::uint32_t>>& struts);

    X11Connection& m_x11;
    const X11ActiveWindow& m_activeWindow;
    double m_notchWidth;
    std::set<xcb_window_t> m_docks; ///< Other programs' panels.
};

} // namespace Pellmora
