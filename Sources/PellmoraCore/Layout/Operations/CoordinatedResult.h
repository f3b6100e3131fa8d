#pragma once

#include <PellmoraCore/Layout/Operations/OperationGate.h>

namespace Pellmora {

/// What became of one step of a guarded operation.
struct StepOutcome {
    enum class Kind {
        blocked,
        inspectionFailed,
        executionFailed,
        verificationFailed,
        notStarted,
        cancelled,
        verified,
        unconfirmed
    };

    Kind kind = Kind::notStarted;
    QString reason{}; ///< For the three failures.
    QList<OperationBlock> blocks{}; ///< For `blocked`.

    bool operator==(const StepOutcome&) const = default;
};

struct StepReport {
    StepOutcome outcome{};
    std::optional<QString> cleanupError{};

    [[nodiscard]] bool isDone() const { return outcome.kind == StepOutcome::Kind::verified && !cleanupError; }

    bool operator==(const StepReport&) const = default;
};

/// What became of putting the menu bar back after an operation that stopped halfway.
struct RecoveryOutcome {
    enum class Kind {
        blocked,
        observationFailed,
        executionFailed,
        verificationFailed,
        notNeeded,
        confirmed,
        unconfirmed,
        invalidPlan, ///< The driver's plan was not one of recovery.
        blockedByCleanupFailure, ///< Input may still be held, so nothing more was sent.
        cleanupFailed,
    };

    Kind kind = Kind::notNeeded;
    QString reason{}; ///< For a failed observation, execution or verification.
    QList<OperationBlock> blocks{}; ///< For `blocked`.

    bool operator==(const RecoveryOutcome&) const = default;
};

struct RecoveryReport {
    RecoveryOutcome outcome{};
    std::optional<QString> cleanupError{};

    bool operator==(const RecoveryReport&) const = default;
};

enum class CoordinatedOutcome { completed, busy, cancelled, failed, empty };

/// The full account of one run of the operation coordinator.
struct CoordinatedResult {
    CoordinatedOutcome outcome = CoordinatedOutcome::empty;
    QList<StepReport> steps{}; ///< One for each step asked for; none when `busy`.
    RecoveryReport recovery{};

    /// For developers' reports; not translated.
    [[nodiscard]] QString description() const;

    bool operator==(const CoordinatedResult&) const = default;
};

} // namespace Pellmora
