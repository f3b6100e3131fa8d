#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

/// The card for a state of the battery or a level of its charge.
class BatteryConditionPresenter final : public ConditionPresenter {
    Q_OBJECT

public:
    using ConditionPresenter::ConditionPresenter;

    [[nodiscard]] ViewRecord describe() const override;
    void begin() override;

    Q_INVOKABLE void setWhen(const QString& when) { setMode<BatteryCondition>(when); }
    Q_INVOKABLE void setPercent(double percent) { set(&BatteryCondition::percent, qRound64(percent)); }

private:
    Task<> lookForBattery();

    bool m_hasBattery = true; ///< Until the power supply says otherwise.
    TaskScope m_tasks;
};

} // namespace Pellmora
