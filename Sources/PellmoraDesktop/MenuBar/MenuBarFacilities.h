#pragma once

namespace Pellmora {

class Accessibility;
class EventPoster;
class OverlayLayer;
class StatusBar;
class WindowCapture;
class WindowList;

/// Every way in which the rest of Pellmora reaches the menu bar. It owns nothing and is cheap to copy.
struct MenuBarFacilities {
    StatusBar& statusBar;
    WindowList& windows;
    Accessibility& accessibility;
    WindowCapture& capture;
    EventPoster& poster;
    OverlayLayer& overlay;
};

} // namespace Pellmora
