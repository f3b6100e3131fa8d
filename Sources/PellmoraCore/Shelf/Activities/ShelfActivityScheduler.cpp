/*
 * Picks one activity kind out of timed leases and the candidates a caller offers. `show` writes a
 * lease and clears that kind's dismissal, but leaves the choice as it was, so a new lease counts
 * only from the next `select`. `dismissCurrent` records a dismissal and selects at once. `select`
 * purges both maps, merges the claims by kind and stores the winner.
 */
#include <PellmoraCore/Shelf/Activities/ShelfActivityScheduler.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Pellmora {

int ShelfActivityScheduler::tieRank(ShelfActivityKind kind)
{
    using enum ShelfActivityKind;
    // The position in this list is the rank. A kind missing from it would get 13, the length of
    // the list, and could tie with another missing one.
    static constexpr std::array order{music,  calendar, volume, brightness, weather,  battery,   airPods,
                                      agents, focus,    notice, deviceUse,  approval, itemUpdate};
    return static_cast<int>(std::ranges::find(order, kind) - order.begin());
}

void ShelfActivityScheduler::show(ShelfActivityKind kind, double seconds, Instant now, std::optional<qint64> priority)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return;
    m_dismissed.erase(kind);
    m_leases[kind] = {.priority = priority.value_or(leasePriority(kind)), .deadline = now + fromSeconds(seconds)};
}

void ShelfActivityScheduler::dismissCurrent(Instant now, const std::vector<ShelfActivityCandidate>& persistent)
{
    if (!m_current)
        return;
    m_dismissed[*m_current] = now;
    select(now, persistent);
}

std::optional<ShelfActivityKind> ShelfActivityScheduler::select(Instant now,
                                                                const std::vector<ShelfActivityCandidate>& persistent)
{
    // A lease is already over at its exact deadline, the same limit that `hasLease` applies.
    std::erase_if(m_leases, [now](const auto& entry) { return entry.second.deadline <= now; });

    std::map<ShelfActivityKind, qint64> priorities;
    for (const auto& [kind, lease] : m_leases)
        priorities[kind] = lease.priority;
    for (const ShelfActivityCandidate& candidate : persistent) {
        // A kind with both claims competes once, with the higher: a lease of 2 and a candidate of
        // 4 give 4.
        const auto [entry, added] = priorities.try_emplace(candidate.kind, candidate.priority);
        if (!added)
            entry->second = std::max(entry->second, candidate.priority);
    }

    // Must precede the filter below: a kind competes again exactly 30 seconds after its dismissal.
    std::erase_if(m_dismissed, [&](const auto& entry) {
        return !priorities.contains(entry.first) || now - entry.second >= dismissCooldown;
    });
    std::erase_if(priorities, [this](const auto& entry) { return m_dismissed.contains(entry.first); });

    // Only a lease holds the place; a current kind without one is compared afresh.
    if (m_current && m_leases.contains(*m_current) && priorities.contains(*m_current))
        return m_current;

    std::optional<ShelfActivityKind> choice;
    qint64 best = std::numeric_limits<qint64>::min();
    for (const auto& [kind, priority] : priorities) {
        if (!choice || priority > best || (priority == best && tieRank(kind) < tieRank(*choice))) {
            choice = kind;
            best = priority;
        }
    }
    m_current = choice;
    return m_current;
}

bool ShelfActivityScheduler::hasLease(ShelfActivityKind kind, Instant at) const
{
    const auto lease = m_leases.find(kind);
    return lease != m_leases.end() && lease->second.deadline > at;
}

} // namespace Pellmora
