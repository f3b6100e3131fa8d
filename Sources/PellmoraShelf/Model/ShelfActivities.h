#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfActivityScheduler.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>

#include <QObject>

namespace Pellmora {

/// The one activity that the island shows: leases granted as things happen, the lasting claims of the model's state,
/// and the user's dismissals. Time here is monotonic and taken once a tick, so that a lease runs out at the first tick
/// after its deadline, however the wall clock is set meanwhile.
class ShelfActivities final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        Hook<bool()> isRunning;
        /// The claims of the model's state now, in a fixed order.
        Hook<std::vector<ShelfActivityCandidate>()> candidates;
        /// Brings the owner's wall time up to now, as a lease or a dismissal begins, for the claims that read it.
        Hook<void()> takeTime;
        Hook<void()> presentationChanged;
    };

    ShelfActivities(Clock& clock, Hooks hooks);

    [[nodiscard]] const ShelfActivityScheduler& scheduler() const { return m_scheduler; }
    [[nodiscard]] std::optional<ShelfActivityKind> current() const { return m_scheduler.current(); }
    /// Whether the kind is on show by a lease rather than by its lasting claim.
    [[nodiscard]] bool hasLease(ShelfActivityKind kind) const { return m_scheduler.hasLease(kind, m_now); }
    /// The moment of the last tick or lease.
    [[nodiscard]] Instant now() const { return m_now; }

    /// Shows a kind for so many seconds, and tells the panel. Only while running.
    void show(ShelfActivityKind kind, double seconds);
    /// Chooses again at the time of the last tick; tells of a change but not the panel.
    void reselect();
    /// The clock's tick.
    void tick();
    /// Keeps the current kind away for the cool-down, and tells the panel. Only while running.
    void dismiss();
    void reset();

Q_SIGNALS:
    void changed();

private:
    void store(const ShelfActivityScheduler& scheduler);

    Clock& m_clock;
    Hooks m_hooks;
    Instant m_now;
    ShelfActivityScheduler m_scheduler;
};

} // namespace Pellmora
