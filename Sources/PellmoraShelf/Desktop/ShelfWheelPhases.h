#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraShelf/Panel/ShelfPanelInput.h>

namespace Pellmora {

/// Gives scrolling over the island the phases of a gesture where the desktop reports none, as it never does for a
/// wheel: the first sample after a pause begins a gesture, and a pause longer than `gestureGap` ends it.
class ShelfWheelPhases final {
public:
    static constexpr Duration gestureGap = 300ms;

    struct Hooks {
        /// Called for each sample, and once more, without movement, when a gesture ends.
        Hook<void(const ShelfScrollSample&)> onSample;
    };

    ShelfWheelPhases(Clock& clock, Hooks hooks);

    /// A sample that comes with a phase of its own is handed on as it is.
    void receive(ShelfScrollSample sample);

private:
    void end();

    Clock& m_clock;
    Hooks m_hooks;
    bool m_isPrecise = false;
    Clock::Alarm m_end;
};

} // namespace Pellmora
