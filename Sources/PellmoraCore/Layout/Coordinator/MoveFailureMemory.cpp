/*
 * Counts failures per item and derives the rest period from the count and the time of the latest
 * failure. A separate deadline pauses the overflow jump, which belongs to no single item.
 */
#include <PellmoraCore/Layout/Coordinator/MoveFailureMemory.h>

#include <PellmoraCore/Layout/Moves/MovePolling.h>

namespace Pellmora {

void MoveFailureMemory::recordFailure(QUuid item, Instant now)
{
    auto& failures = m_failures[item];
    ++failures.count;
    // Each failure moves the end forward, even below the threshold, which also gives `prune` an
    // age to go by.
    failures.cooldownEnd = now + MovePolling::cooldown;
}

bool MoveFailureMemory::coolingDown(QUuid item, Instant now)
{
    const auto failures = m_failures.value(item);
    if (failures.count < MovePolling::failuresBeforeCooldown)
        return false;
    if (now < failures.cooldownEnd)
        return true;
    // Forgetting the entry restarts the count at zero, so one more failure doesn't send the item
    // straight back to rest.
    m_failures.remove(item);
    return false;
}

QHash<QUuid, Instant> MoveFailureMemory::cooling(Instant now) const
{
    QHash<QUuid, Instant> ends;
    for (const auto& [item, failures] : m_failures.asKeyValueRange()) {
        if (failures.count >= MovePolling::failuresBeforeCooldown && now < failures.cooldownEnd)
            ends.insert(item, failures.cooldownEnd);
    }
    return ends;
}

void MoveFailureMemory::prune(const LayoutOrder& order, Instant now)
{
    m_failures.removeIf([&](decltype(m_failures)::iterator entry) {
        // Both conditions are needed: an item that vanishes briefly keeps its rest, and one still
        // in the bar keeps its count.
        return now >= entry->cooldownEnd && !order.contains(LayoutNodeID::item(entry.key()));
    });
}

void MoveFailureMemory::pauseOverflowJump(Instant now)
{
    m_overflowJumpPausedUntil = now + MovePolling::cooldown;
}

bool MoveFailureMemory::allowsOverflowJump(Instant now) const
{
    return !m_overflowJumpPausedUntil || now >= *m_overflowJumpPausedUntil;
}

} // namespace Pellmora
