#pragma once

#include <PellmoraCore/Layout/Operations/CoordinatedResult.h>
#include <PellmoraCore/Layout/Operations/OperationDriver.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

/// The working part of `OperationCoordinator`, which needn't know what a step is.
class GuardedSequence {
public:
    static constexpr std::chrono::seconds maximumSnapshotAge{5};

    /// The three stages of a step, none of them begun.
    struct Step {
        Task<OperationCheck> inspect;
        Task<> execute;
        Task<bool> verify;
    };

    GuardedSequence(RecoveryDriver& driver, Clock& clock);

    Task<CoordinatedResult> run(std::vector<Step> steps);
    void cancel() { m_cancellationRequested = m_active; }

private:
    [[nodiscard]] bool isCancelled() const { return m_cancellationRequested || ThisTask::isCancelled(); }
    [[nodiscard]] QList<OperationBlock> blocksOf(const OperationCheck& check) const;

    Task<StepReport> perform(Step step);
    Task<std::optional<StepOutcome>> refusal(Task<OperationCheck> inspection);
    Task<StepOutcome> verdict(Task<bool> verification);
    Task<RecoveryReport> recover();
    Task<std::optional<RecoveryOutcome>> recoveryRefusal();

    RecoveryDriver& m_driver;
    Clock& m_clock;
    bool m_active = false;
    bool m_cancellationRequested = false;
    bool m_touched = false; ///< The run has begun to change the menu bar.
};

} // namespace Pellmora
