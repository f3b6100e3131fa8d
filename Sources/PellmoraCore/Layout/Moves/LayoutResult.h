#pragma once

#include <PellmoraFoundation/Clock.h>

#include <QHash>
#include <QString>
#include <QUuid>

namespace Pellmora {

/// How an operation of the layout coordinator ended.
struct LayoutOutcome {
    enum class Kind {
        blocked, ///< Nothing was moved, for a reason that the user can act on.
        failed,
        completed, ///< Every planned move was verified, or there was nothing to do.
        busy, ///< Another operation is running.
        cancelled,
        incomplete, ///< The operation ran to its end, but a planned move does not hold.
    };

    Kind kind = Kind::completed;
    QString reason{}; ///< A finished sentence, for `blocked` and `failed` only.

    [[nodiscard]] static LayoutOutcome blocked(const QString& reason) { return {Kind::blocked, reason}; }
    [[nodiscard]] static LayoutOutcome failed(const QString& reason) { return {Kind::failed, reason}; }
    [[nodiscard]] static LayoutOutcome completed() { return {Kind::completed}; }
    [[nodiscard]] static LayoutOutcome busy() { return {Kind::busy}; }
    [[nodiscard]] static LayoutOutcome cancelled() { return {Kind::cancelled}; }
    [[nodiscard]] static LayoutOutcome incomplete() { return {Kind::incomplete}; }

    bool operator==(const LayoutOutcome&) const = default;
};

/// The answer of every operation of the layout coordinator.
struct LayoutResult {
    LayoutOutcome outcome{};
    int verifiedSteps = 0;
    int totalSteps = 0; ///< The moves planned, without those that held already.
    int skipped = 0; ///< Items that were not on the bar, and so were left out of the plan.
    int misplaced = 0; ///< Items that neither landed nor could be put back.
    bool inputReleasePending = false; ///< While set, the coordinator refuses to move anything.
    QHash<QUuid, Instant> coolingDown{}; ///< The items that rest after repeated failures, and until when.

    bool operator==(const LayoutResult&) const = default;
};

} // namespace Pellmora
