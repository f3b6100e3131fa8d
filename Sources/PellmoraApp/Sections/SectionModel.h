#pragma once

#include <PellmoraCore/Sections/SectionCoordinator.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>

namespace Pellmora {

class NativeSectionDriver;

/// Runs the section commands on the live menu bar, and says in one sentence what happened. A request to show
/// everything is never refused for being busy, and a cancelled command is always followed by one.
class SectionModel final : public QObject {
    Q_OBJECT

public:
    /// What the model needs of its boundaries beyond `SectionDriving`.
    struct Boundaries {
        Hook<bool()> isPrepared;
        Hook<void()> remove;
    };

    /// What the model asks and tells its owner.
    struct Hooks {
        /// A sentence refuses any command but `showAll`.
        Hook<std::optional<QString>()> unavailableReason;
        /// A command is about to start.
        Hook<void()> willRun;
        /// Makes way for showing everything, and for any other command.
        Hook<Task<>()> beforeRelease;
        Hook<Task<>()> beforeChange;
        /// An operation has ended and the model is idle again.
        Hook<void(std::optional<SectionVisibility>)> onFinished;
    };

    SectionModel(SectionDriving& driver, Boundaries boundaries, Clock& clock, Hooks hooks);
    SectionModel(NativeSectionDriver& driver, Clock& clock, Hooks hooks);

    [[nodiscard]] bool busy() const { return m_state.busy; }
    /// Whether the boundaries are in place.
    [[nodiscard]] bool active() const { return m_state.active; }
    [[nodiscard]] std::optional<SectionVisibility> visibility() const { return m_state.visibility; }
    /// The boundaries exist, but what they hide is not confirmed.
    [[nodiscard]] bool hasPendingRecovery() const { return m_state.active && !m_state.visibility; }
    [[nodiscard]] const QString& status() const { return m_state.status; }
    [[nodiscard]] const std::optional<QString>& details() const { return m_state.details; }
    [[nodiscard]] bool isPrepared() const { return m_boundaries.isPrepared(); }
    /// Why commands other than `showAll` would be refused now.
    [[nodiscard]] std::optional<QString> unavailableReason() const { return m_hooks.unavailableReason(); }

    void setPreview(bool preview) { m_preview = preview; }
    void setPaused(bool paused) { m_paused = paused; }

    /// Starts a command, or refuses it in `status`. `refusal` is the owner's translated objection; a `cleanup` request
    /// is carried out even during the interface preview.
    void request(SectionCommand command, const std::optional<QString>& refusal = std::nullopt, bool cleanup = false);
    void cancel();
    Task<> cancelAndWait();
    /// Waits for the running operation and for any that follows it at once.
    Task<> waitUntilIdle() const;

    Task<> resynchronize();
    Task<bool> prepareBoundaries();
    /// True when nothing stays hidden.
    Task<bool> showAllForExit();
    void removeBoundaries();

Q_SIGNALS:
    void changed();

private:
    struct State {
        bool busy = false;
        bool active = false;
        std::optional<SectionVisibility> visibility;
        QString status;
        std::optional<QString> details;

        bool operator==(const State&) const = default;
    };

    [[nodiscard]] std::optional<QString> objection(const std::optional<QString>& refusal) const;
    void begin(Task<> operation);
    Task<> operate(SectionCommand command);
    Task<> change(SectionCommand command);
    Task<> showAll();
    Task<> prepare(std::shared_ptr<bool> succeeded);
    void finish();

    void apply(const SectionResult& result, std::optional<SectionCommand> command = std::nullopt);
    void setStatus(const QString& status);
    void announce();

    SectionCoordinator m_coordinator;
    Boundaries m_boundaries;
    Hooks m_hooks;
    State m_state;
    State m_announced;
    bool m_preview = false;
    bool m_paused = false;
    bool m_releaseQueued = false;
    bool m_cancellationRequested = false;
    TaskHandle m_operation;
    TaskScope m_tasks;
};

} // namespace Pellmora
