#pragma once

#include <PellmoraCore/Layout/ObservedItem.h>

#include <QDateTime>
#include <QList>

#include <chrono>

namespace Pellmora {

enum class OperationKind { arrange, toggleHidden, explicitRecovery };

/// What a guarded operation is about to do.
struct OperationPlan {
    OperationKind kind = OperationKind::arrange;
    std::uint64_t snapshotGeneration = 0; ///< Of the observation that the plan was made on.
    QList<ObservedItem> targets{};

    bool operator==(const OperationPlan&) const = default;
};

/// The facts observed just before a guarded operation.
struct SafetyContext {
    bool hasRequiredPermissions = false;
    bool capabilityVerified = false;
    bool conflictingManagerPresent = false;
    bool paused = false;
    bool previousOutcomeKnown = false;
    bool sufficientSpace = false;
    std::uint64_t snapshotGeneration = 0;
    QDateTime capturedAt{};
    QList<ObservedItem> observations{};

    bool operator==(const SafetyContext&) const = default;
};

/// One reason to refuse an operation.
struct OperationBlock {
    enum class Kind {
        targetMissing,
        runtimeMismatch, ///< The target is seen twice, has changed, or its process can't be identified.
        permissionsMissing,
        capabilityUnverified,
        conflictingManager,
        paused,
        previousOutcomeUnknown,
        insufficientSpace,
        staleSnapshot, ///< The plan was made on another observation.
        snapshotExpired,
        emptyTargets,
        duplicateTargets,
    };

    Kind kind = Kind::targetMissing;
    QUuid target{}; ///< For `targetMissing` and `runtimeMismatch`; null otherwise.

    bool operator==(const OperationBlock&) const = default;
};

/// Admits or refuses an operation that is about to move menu bar items.
namespace OperationGate {

/// Every reason to refuse, in a fixed order. An empty list admits the operation.
[[nodiscard]] QList<OperationBlock> evaluate(const OperationPlan& plan, const SafetyContext& context,
                                             const QDateTime& now, std::chrono::duration<double> maximumSnapshotAge);

} // namespace OperationGate

} // namespace Pellmora
