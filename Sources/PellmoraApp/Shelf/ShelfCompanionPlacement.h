#pragma once

#include <PellmoraApp/Shelf/ShelfTickLoop.h>
#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraFoundation/Hook.h>

namespace Pellmora {

class Accessibility;
class AppDocument;
class Clock;
class LayoutMirror;
class MenuBarImageModel;
class PowerState;
class Screens;
class WindowList;

/// Finds the side of the notch that neither status items nor the frontmost program's menus take, so that the shelf's
/// companion can sit there, and looks again every few seconds while the companion is wanted.
class ShelfCompanionPlacement {
public:
    static constexpr auto measureInterval = 3s;

    struct Parts {
        const AppDocument& document;
        const LayoutMirror& mirror;
        MenuBarImageModel& images;
        const PowerState& power;
        const Accessibility& accessibility;
        const Screens& screens;
        const WindowList& windows;
        Clock& clock;
    };

    struct Hooks {
        /// Whether the shelf runs and has a screen to show on.
        Hook<bool()> canPresent;
        /// Where the shelf has the companion now. The shelf hides it by itself when it stops.
        Hook<ShelfCompanionSide()> side;
        /// Called only with a side that differs from the shelf's.
        Hook<void(ShelfCompanionSide)> publishSide;
    };

    ShelfCompanionPlacement(Parts parts, Hooks hooks);

    /// Starts measuring, unless it already does; or stops and hides the companion at once.
    void sync(bool wanted);
    [[nodiscard]] bool isMeasuring() const { return m_loop.isRunning(); }

    /// One measurement. Leaves the side as it was when there is nothing to measure.
    void measure();

private:
    void setSide(ShelfCompanionSide side);

    Parts m_parts;
    Hooks m_hooks;
    ShelfTickLoop m_loop;
};

} // namespace Pellmora
