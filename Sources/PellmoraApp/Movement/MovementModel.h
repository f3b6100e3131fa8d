#pragma once

#include <PellmoraCore/Layout/Operations/OperationCoordinator.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>
#include <PellmoraPlatform/Movement/MovementDriving.h>

#include <QObject>

namespace Pellmora {

class DiscoveryModel;

/// The developer's move check: it moves one item of the fixture past its neighbour, confirms that on the real menu bar,
/// and puts the two back on request. No other application's item is touched.
class MovementModel final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        /// The owner's translated objection, such as another operation that runs.
        Hook<std::optional<QString>()> externalBlockReason;
    };

    MovementModel(DiscoveryModel& discovery, MovementDriving& driver, Clock& clock, Hooks hooks);

    [[nodiscard]] bool busy() const { return m_state.busy; }

    /// A move was made and has not been undone yet.
    [[nodiscard]] bool hasPendingRecovery() const { return m_state.hasPendingRecovery; }
    [[nodiscard]] const QString& status() const { return m_state.status; }
    [[nodiscard]] const std::optional<QString>& details() const { return m_state.details; }
    [[nodiscard]] const std::optional<QString>& reportError() const { return m_state.reportError; }

    /// The items to choose from, left to right.
    [[nodiscard]] QList<DiscoveredItem> fixtureItems() const;
    [[nodiscard]] std::optional<QUuid> targetID() const { return m_state.targetID; }
    [[nodiscard]] std::optional<QUuid> neighborID() const { return m_state.neighborID; }
    void setTargetID(std::optional<QUuid> id);
    void setNeighborID(std::optional<QUuid> id);

    void setPreview(bool preview) { m_preview = preview; }

    /// Pauses the driver as well. Restoring stays possible.
    void setPaused(bool paused) { m_driver.paused = paused; }

    [[nodiscard]] std::optional<QString> unavailableReason(bool restoring) const;

    /// Starts the check or the restore, or refuses it in `status`.
    void start(bool restoring);
    void cancel();
    Task<> cancelAndWait();

    /// An application has ended. When it was the fixture that a pending restore would move, the restore is dropped
    /// and said so, and other operations may run again.
    void applicationTerminated();

    /// Waits for the running check or restore, if there is one.
    Task<> finished() const { return m_operation.finished(); }

Q_SIGNALS:
    void changed();

private:
    struct State {
        bool busy = false;
        bool hasPendingRecovery = false;
        QString status;
        std::optional<QString> details;
        std::optional<QString> reportError;
        std::optional<QUuid> targetID;
        std::optional<QUuid> neighborID;

        bool operator==(const State&) const = default;
    };

    struct Request {
        bool restoring = false;
        QUuid target;
        QUuid neighbor;
    };

    [[nodiscard]] std::optional<QString> checkRefusal() const;
    Task<> operate(Request request);
    Task<> move(Request request);
    [[nodiscard]] bool stopsBeforeMoving();
    void finish();
    void announce();

    DiscoveryModel& m_discovery;
    MovementDriving& m_driver;
    Hooks m_hooks;
    OperationCoordinator<SingleMoveStep> m_coordinator;
    State m_state;
    State m_announced;
    bool m_preview = false;
    bool m_cancellationRequested = false;
    TaskHandle m_operation;
    TaskScope m_tasks;
};

} // namespace Pellmora
