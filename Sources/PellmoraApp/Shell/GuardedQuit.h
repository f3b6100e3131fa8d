#pragma once

#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>

#include <set>

namespace Pellmora {

/// What can be left unsettled when the user quits, in the order in which it is asked about.
enum class ExitCondition {
    sections, ///< Items may still be hidden.
    inputRelease, ///< The last move's mouse button may still be down.
    fixture, ///< The developer fixture is not back where it began.
};

enum class RecoveryExitChoice { keepRunning, recover, quitAnyway };

/// The menu bar operations, as far as quitting is concerned.
class ExitParticipants {
public:
    virtual ~ExitParticipants() = default;

    /// Stops every operation and shows every item. True when nothing stays hidden.
    virtual Task<bool> settle() = 0;
    [[nodiscard]] virtual bool isBusy() const = 0;
    [[nodiscard]] virtual bool isUnsettled(ExitCondition condition) const = 0;
    virtual Task<RecoveryExitChoice> ask(ExitCondition condition) = 0;
    virtual void recover(ExitCondition condition) = 0;
};

/// Lets the program end only once nothing is busy, and whatever stays unsettled has been accepted by the user.
class GuardedQuit final : public QObject {
    Q_OBJECT

public:
    explicit GuardedQuit(ExitParticipants& participants);

    /// A request that comes while another is being answered is absorbed by it.
    void request();

    /// For when nobody is there to ask: an open question is withdrawn, and everything counts as accepted.
    void requestUnattended();

Q_SIGNALS:
    void granted();
    void refused();

private:
    enum class Pass { settled, again, refused };

    Task<> run(std::set<ExitCondition> accepted);
    Task<> runUnattendedAfter(TaskHandle earlier);
    Task<Pass> pass(std::set<ExitCondition>* accepted);
    Task<bool> mayQuitDespite(ExitCondition condition);

    ExitParticipants& m_participants;
    bool m_isUnattended = false;
    TaskHandle m_terminationTask;
    TaskScope m_tasks;
};

} // namespace Pellmora
