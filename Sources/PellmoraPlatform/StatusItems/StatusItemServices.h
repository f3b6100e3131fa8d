#pragma once

namespace Pellmora {

class Clock;
class Defaults;
class Screens;
class StatusBar;
class WindowListing;

/// What a host of our own status items works with. It owns nothing and is cheap to copy.
struct StatusItemServices {
    StatusBar& bar;
    const WindowListing& windows;
    const Screens& screens;
    /// The defaults in which the bar remembers where items stand.
    Defaults& defaults;
    Clock& clock;
};

} // namespace Pellmora
