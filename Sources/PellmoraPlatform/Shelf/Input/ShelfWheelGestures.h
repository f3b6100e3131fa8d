#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>

#include <QPoint>

namespace Pellmora {

/// Turns the wheel events over a shelf panel into the samples of a scroll gesture. The desktop reports no phases, so
/// the first event after a pause begins a gesture and a pause longer than `gestureGap` ends it.
class ShelfWheelGestures final {
public:
    enum class Phase { began, changed, ended };

    struct Sample {
        double right = 0; ///< Points, or notches of a wheel; positive to the right.
        double up = 0; ///< Positive upwards, as the content follows the fingers.
        bool isPrecise = false; ///< From a touchpad or another device that reports points.
        Phase phase = Phase::changed;

        bool operator==(const Sample&) const = default;
    };

    static constexpr Duration gestureGap = 300ms;
    /// What a wheel reports for one notch, in eighths of a degree.
    static constexpr int notch = 120;

    struct Hooks {
        /// Called for each event, and once more, without movement, when the gesture ends.
        Hook<void(const Sample&)> onSample;
    };

    ShelfWheelGestures(Clock& clock, Hooks hooks);

    /// An event as the window system gives it: `angleDelta` in eighths of a degree, `pixelDelta` from a precise device
    /// (else null), `inverted` when the user scrolls naturally.
    void receive(QPoint angleDelta, QPoint pixelDelta, bool inverted);

private:
    void end();

    Clock& m_clock;
    Hooks m_hooks;
    bool m_isPrecise = false;
    Clock::Alarm m_end;
};

} // namespace Pellmora
