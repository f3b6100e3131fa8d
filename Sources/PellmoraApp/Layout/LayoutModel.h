#pragma once

#include <PellmoraApp/Layout/LayoutOperation.h>
#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>

namespace Pellmora {

class LayoutCoordinator;
class LayoutDriving;

/// Runs every operation that moves menu bar items, one at a time, and says in one sentence how it went. It never tries
/// an operation again by itself.
class LayoutModel final : public QObject {
    Q_OBJECT

public:
    using Refusal = std::optional<QString>;

    /// What the model asks and tells its owner.
    struct Hooks {
        /// Why no operation may start now. Asked before each one, except the release of input.
        Hook<Refusal()> unavailableReason;
        /// Makes way for an operation that is about to move items, or refuses it after all.
        Hook<Task<Refusal>()> beforeRun;
        /// Awaited while the model is still busy.
        Hook<Task<>(bool relocation, LayoutResult)> onFinished;
        Hook<void()> onIdle;
        Hook<void(int moves)> onArrangePlanned;
        /// These two take the place of `onFinished` and `onIdle` for an operation of the shelf spacer. Without them,
        /// such an operation ends unheard.
        std::optional<Hook<Task<>(ShelfSpacerResult)>> onShelfFinished;
        std::optional<Hook<void()>> onShelfIdle;
    };

    LayoutModel(LayoutDriving& driver, Clock& clock, Hooks hooks);
    ~LayoutModel() override;

    [[nodiscard]] bool busy() const { return m_state.busy; }
    [[nodiscard]] bool avoidingShelf() const { return m_state.avoidingShelf; }

    /// A move's synthetic input may still be held. Until that is ruled out, nothing is moved.
    [[nodiscard]] bool inputReleasePending() const { return m_state.inputReleasePending; }
    [[nodiscard]] int verifiedSteps() const { return m_state.verifiedSteps; }
    [[nodiscard]] int totalSteps() const { return m_state.totalSteps; }
    [[nodiscard]] const QString& status() const { return m_state.status; }
    [[nodiscard]] const std::optional<QString>& details() const { return m_state.details; }

    /// What kept the last operation that the user asked for from finishing.
    [[nodiscard]] const std::optional<QString>& issue() const { return m_state.issue; }

    /// The items that rest after repeated failures, and until when.
    [[nodiscard]] const QHash<QUuid, Instant>& unmovable() const { return m_state.unmovable; }

    /// Absent while an operation runs, and when the last one was refused before it began to move anything.
    [[nodiscard]] const std::optional<LayoutResult>& lastResult() const { return m_lastResult; }
    [[nodiscard]] const std::optional<ShelfSpacerResult>& lastShelfResult() const { return m_lastShelfResult; }
    [[nodiscard]] bool shelfMovementAllowed() const;

    void setPreview(bool preview) { m_preview = preview; }
    void setPaused(bool paused) { m_paused = paused; }

    /// False when the operation is refused; `status` then says why, unless another one is simply still running.
    bool start(LayoutOperation operation);
    void retryInputRelease();
    void cancel();
    Task<> cancelAndWait();

    /// Waits for the operation that runs now, and gives its own result even if the next has begun meanwhile. While
    /// idle, gives `lastResult`.
    Task<std::optional<LayoutResult>> finished() const;
    void forgetUnmovable();
    /// For the owner's refusal of an operation that it never started.
    void setStatus(const QString& status);

    /// The owner's objection to any operation now, if it has one.
    [[nodiscard]] Refusal unavailableReason() const { return m_hooks.unavailableReason(); }

    /// For tests of the whole program: awaited after `Hooks::beforeRun`, it can hold an operation back or refuse it
    /// late. Empty in the program.
    std::function<Task<Refusal>()> testLateRefusal;

Q_SIGNALS:
    void changed();

private:
    using ResultSlot = std::shared_ptr<std::optional<LayoutResult>>;

    struct State {
        bool busy = false;
        bool avoidingShelf = false;
        bool inputReleasePending = false;
        int verifiedSteps = 0;
        int totalSteps = 0;
        QString status;
        std::optional<QString> details;
        std::optional<QString> issue;
        QHash<QUuid, Instant> unmovable;

        bool operator==(const State&) const = default;
    };

    [[nodiscard]] Refusal admission(const LayoutOperation& operation) const;
    Task<> operate(LayoutOperation operation, ResultSlot result);
    Task<> attempt(LayoutOperation operation);
    Task<Refusal> lateRefusal(bool releasesInput);
    Task<LayoutResult> run(LayoutOperation operation);
    Task<LayoutResult> avoidShelf(LayoutOperations::ShelfSpacer request);
    void showProgress(int verified, int total);
    void publish(const LayoutResult& result, const LayoutOperation& operation);
    void showUnmovable(QHash<QUuid, Instant> unmovable);
    void announce();

    Clock& m_clock;
    Hooks m_hooks;
    std::unique_ptr<LayoutCoordinator> m_coordinator;
    State m_state;
    State m_announced;
    std::optional<LayoutResult> m_lastResult;
    std::optional<ShelfSpacerResult> m_lastShelfResult;
    ResultSlot m_operationResult;
    bool m_preview = false;
    bool m_paused = false;
    bool m_arrangeAnnounced = true;
    bool m_cancellationRequested = false;
    Clock::Alarm m_unmovableExpiry;
    TaskHandle m_operation;
    TaskScope m_tasks;
};

} // namespace Pellmora
