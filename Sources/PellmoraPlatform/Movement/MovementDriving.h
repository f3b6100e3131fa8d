#pragma once

#include <PellmoraCore/Layout/Operations/CoordinatedResult.h>
#include <PellmoraCore/Layout/Operations/OperationDriver.h>
#include <PellmoraPlatform/Movement/SingleMoveStep.h>

namespace Pellmora {

/// The driver of the developer's move check. Its user makes a step with `prepare` or `restoreStep`, has the operation
/// coordinator run it, records the result or the failure, and calls `finish` either way.
class MovementDriving : public OperationDriver<SingleMoveStep> {
public:
    /// While set, forward steps are refused; restoring goes on.
    bool paused = false;

    /// Input was posted, and the pair has not been confirmed back in its earlier order.
    [[nodiscard]] virtual bool hasPendingRecovery() const = 0;
    /// Gives up a pending recovery whose target's process has exited, since nothing is left to put back. True when
    /// it did.
    virtual bool dropRecoveryOfExitedTarget() = 0;
    /// Why the report could not be saved last time, untranslated.
    [[nodiscard]] virtual std::optional<QString> reportError() const = 0;

    virtual Task<SingleMoveStep> prepare(QUuid targetID, QUuid neighborID) = 0;
    virtual Task<SingleMoveStep> restoreStep() = 0;

    virtual void recordResult(const CoordinatedResult& result) = 0;
    virtual void recordFailure(const std::exception_ptr& error) = 0;
    virtual void finish() = 0;
    virtual void cancel() = 0;
};

} // namespace Pellmora
