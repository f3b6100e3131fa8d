#pragma once

#include <PellmoraCore/Layout/Planning/LayoutNodeID.h>
#include <PellmoraFoundation/Time.h>

#include <QHash>

namespace Pellmora {

/// Remembers the moves that failed, so that an automatic arrangement doesn't keep tugging at what won't move.
class MoveFailureMemory {
public:
    void recordFailure(QUuid item, Instant now);
    void recordSuccess(QUuid item) { m_failures.remove(item); }

    /// Whether the item rests after repeated failures. One whose rest is over gets a fresh start.
    [[nodiscard]] bool coolingDown(QUuid item, Instant now);
    /// Every resting item, and until when it rests.
    [[nodiscard]] QHash<QUuid, Instant> cooling(Instant now) const;

    /// Drops the old failures of items that have left the bar.
    void prune(const LayoutOrder& order, Instant now);

    void pauseOverflowJump(Instant now);
    [[nodiscard]] bool allowsOverflowJump(Instant now) const;

private:
    struct Failures {
        int count = 0;
        Instant cooldownEnd{};
    };

    QHash<QUuid, Failures> m_failures;
    std::optional<Instant> m_overflowJumpPausedUntil;
};

} // namespace Pellmora
