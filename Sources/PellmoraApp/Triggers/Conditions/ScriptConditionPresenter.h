#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Scripts/ScriptOutcome.h>

namespace Pellmora {

/// The card for a shell script that decides, with a test run and what came of it.
class ScriptConditionPresenter final : public ConditionPresenter {
    Q_OBJECT

public:
    using ConditionPresenter::ConditionPresenter;

    [[nodiscard]] ViewRecord describe() const override;
    void end() override;

    Q_INVOKABLE void setScript(const QString& script) { set(&ScriptCondition::script, script); }
    Q_INVOKABLE void setInterval(int seconds) { set(&ScriptCondition::interval, seconds); }
    Q_INVOKABLE void testRun();

private:
    Task<> run(QString script, int card);

    bool m_isRunning = false;
    std::optional<ScriptOutcome> m_outcome;
    int m_card = 0; ///< Counts the cards: a run goes on when its card has gone, but reports to no later one.
    TaskScope m_tasks;
};

} // namespace Pellmora
