#pragma once

#include <PellmoraFoundation/Time.h>

#include <QPointF>

#include <optional>

namespace Pellmora {

/// Adds up the events of one scroll gesture, which yields at most one action however long it goes on.
class ScrollRevealGesture {
public:
    enum class Action { reveal, hide };

    static constexpr double threshold = 20;
    static constexpr auto gestureGap = 80ms;

    /// One step of a wheel that isn't `continuous` always goes far enough.
    [[nodiscard]] std::optional<Action> add(double downward, Instant at, bool continuous);

private:
    std::optional<Instant> m_lastTime;
    Action m_direction = Action::reveal;
    double m_travel = 0;
    bool m_acted = false;
};

/// Tells when the pointer has rested in the reveal zone for long enough.
class HoverRevealTracker {
public:
    static constexpr double maximumDrift = 100;

    [[nodiscard]] bool isArmed() const { return m_entry.has_value(); }

    /// Gives the time to call `fire()` when this movement entered the zone, or went further than `maximumDrift` from
    /// where the delay began.
    [[nodiscard]] std::optional<Instant> moved(QPointF to, bool inZone, Instant at, Duration delay);
    /// Whether to reveal now. Only a call that comes too early leaves the tracker armed.
    [[nodiscard]] bool fire(QPointF point, bool inZone, Instant at, Duration delay);
    void reset() { m_entry.reset(); }

private:
    struct Entry {
        QPointF point;
        Instant time;
    };

    std::optional<Entry> m_entry;
};

} // namespace Pellmora
