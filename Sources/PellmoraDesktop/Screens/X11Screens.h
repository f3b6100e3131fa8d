#pragma once

#include <PellmoraDesktop/Screens/Screens.h>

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

    X11Connection& m_x11;
    const X11ActiveWindow& m_activeWindow;
    double m_notchWidth;
};

} // namespace Pellmora
