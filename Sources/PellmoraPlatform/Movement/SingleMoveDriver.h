#pragma once

#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraPlatform/Input/MenuBarInputSession.h>
#include <PellmoraPlatform/Movement/MovementDriving.h>
#include <PellmoraPlatform/Movement/SingleMoveChecks.h>
#include <PellmoraPlatform/Movement/SingleMoveReport.h>

namespace Pellmora {

/// The developer's check of synthetic drags: moves one item of the fixture past its neighbour, and back. Every stage
/// reads both items again, and refuses rather than moves when anything has changed.
class SingleMoveDriver final : public MovementDriving {
public:
    SingleMoveDriver(MenuBarDiscovery& discovery, MenuBarFacilities menuBar, DesktopFacilities desktop, Clock& clock,
                     SingleMoveReport report);

    [[nodiscard]] bool hasPendingRecovery() const override { return m_hasPendingRecovery; }
    bool dropRecoveryOfExitedTarget() override;
    [[nodiscard]] std::optional<QString> reportError() const override { return m_report.error(); }
    Task<SingleMoveStep> prepare(QUuid targetID, QUuid neighborID) override;
    Task<SingleMoveStep> restoreStep() override;
    void recordResult(const CoordinatedResult& result) override;
    void recordFailure(const std::exception_ptr& error) override;
    void finish() override { m_input.finish(); }
    void cancel() override { m_input.cancel(); }

    Task<OperationCheck> inspect(SingleMoveStep step) override;
    Task<> execute(SingleMoveStep step) override;
    Task<bool> verify(SingleMoveStep step) override;
    Task<> cleanup() override;
    [[nodiscard]] bool requiresRecovery() const override { return m_hasPendingRecovery; }
    Task<OperationCheck> observeForRecovery() override;
    Task<> recovery() override;
    Task<bool> verifyRecovery() override;

private:
    using Pair = SingleMoveChecks::Pair;

    Pair admit(const SingleMoveStep& step);
    [[nodiscard]] OperationCheck checkOf(const SingleMoveStep& step);
    [[nodiscard]] SingleMoveStep currentRestoringStep() const;
    [[nodiscard]] MenuBarInputSession::Move moveOf(const SingleMoveStep& step, const Pair& pair) const;
    void checkDuringInput(const SingleMoveStep& step, const Pair& initial);
    Task<bool> poll(SingleMoveStep step);
    void append(const SingleMoveReport::Entry& entry) { m_report.append(entry, m_hasPendingRecovery); }

    DesktopFacilities m_desktop;
    Clock& m_clock;
    SingleMoveChecks m_checks;
    SingleMoveReport m_report;
    MenuBarInputSession m_input;
    SingleMoveStep m_anchor; ///< The forward step of the transaction, from which restoring steps derive.
    SingleMoveStep m_current;
    bool m_hasPendingRecovery = false;
};

} // namespace Pellmora
