#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraFoundation/Time.h>

#include <map>
#include <optional>
#include <vector>

/// Decides which one activity the compact island shows. Timed leases, granted when something happens, compete with
/// lasting candidates that the caller offers afresh at each selection; the user may dismiss what is shown, which keeps
/// that kind out of the choice for a while.
///
/// Every time here is monotonic: a lease must run out after its own length however the wall clock is set meanwhile.
namespace Pellmora {

/// A kind that competes while its condition holds.
struct ShelfActivityCandidate {
    ShelfActivityKind kind = ShelfActivityKind::volume;
    qint64 priority = 0;

    friend bool operator==(const ShelfActivityCandidate&, const ShelfActivityCandidate&) = default;
};

class ShelfActivityScheduler {
public:
    struct Lease {
        qint64 priority = 0;
        Instant deadline{};

        friend bool operator==(const Lease&, const Lease&) = default;
    };

    /// How long a dismissed kind stays out of the choice.
    static constexpr Duration dismissCooldown = std::chrono::seconds(30);

    /// Between equal priorities the lower rank wins. Every kind has a rank of its own, so that no choice depends on
    /// the order in which the claims were made.
    [[nodiscard]] static int tieRank(ShelfActivityKind kind);

    [[nodiscard]] std::optional<ShelfActivityKind> current() const { return m_current; }
    [[nodiscard]] const std::map<ShelfActivityKind, Lease>& leases() const { return m_leases; }
    [[nodiscard]] const std::map<ShelfActivityKind, Instant>& dismissed() const { return m_dismissed; }

    /// Grants or renews the lease of a kind, ending its dismissal; without a priority the kind's own lease priority
    /// applies. A duration that is not a positive number changes nothing. Does not select.
    void show(ShelfActivityKind kind, double seconds, Instant now, std::optional<qint64> priority = std::nullopt);
    /// Keeps what is shown now out of the choice for the cool-down, then selects.
    void dismissCurrent(Instant now, const std::vector<ShelfActivityCandidate>& persistent);
    /// Forgets leases that ran out and dismissals whose kind no longer competes, then chooses. A kind that is current
    /// by a lease stays so while the lease runs, even when a higher claim arrives.
    std::optional<ShelfActivityKind> select(Instant now, const std::vector<ShelfActivityCandidate>& persistent);
    /// Reads the stored lease: one that ran out since the last selection answers false.
    [[nodiscard]] bool hasLease(ShelfActivityKind kind, Instant at) const;
    void reset() { *this = {}; }

    friend bool operator==(const ShelfActivityScheduler&, const ShelfActivityScheduler&) = default;

private:
    std::optional<ShelfActivityKind> m_current;
    std::map<ShelfActivityKind, Lease> m_leases;
    std::map<ShelfActivityKind, Instant> m_dismissed;
};

} // namespace Pellmora
