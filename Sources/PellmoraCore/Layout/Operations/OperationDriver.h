#pragma once

#include <PellmoraCore/Layout/Operations/OperationGate.h>
#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// What a step would do, and the facts under which it would do so: all that the gate judges.
struct OperationCheck {
    OperationPlan plan{};
    SafetyContext context{};
};

/// The half of an operation driver that tidies up, whatever its steps are.
class RecoveryDriver {
public:
    virtual ~RecoveryDriver() = default;

    /// Releases whatever a step or the recovery left held.
    virtual Task<> cleanup() = 0;

    /// Whether the menu bar is left in a state that must be put back.
    [[nodiscard]] virtual bool requiresRecovery() const = 0;
    /// The plan must be of the kind `explicitRecovery`.
    virtual Task<OperationCheck> observeForRecovery() = 0;
    virtual Task<> recovery() = 0;
    virtual Task<bool> verifyRecovery() = 0;
};

/// The operation coordinator's only contact with the menu bar. Every task may throw.
template <typename Step>
class OperationDriver : public RecoveryDriver {
public:
    virtual Task<OperationCheck> inspect(Step step) = 0;
    virtual Task<> execute(Step step) = 0;
    /// True when the step is confirmed to have taken effect.
    virtual Task<bool> verify(Step step) = 0;
};

} // namespace Pellmora
