#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>

namespace Pellmora {

/// The card for a window of the day on chosen weekdays.
class TimeConditionPresenter final : public ConditionPresenter {
    Q_OBJECT

public:
    using ConditionPresenter::ConditionPresenter;

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setFrom(int minutes) { set(&TimeCondition::from, minutes); }
    Q_INVOKABLE void setTo(int minutes) { set(&TimeCondition::to, minutes); }
    /// Sunday is 1.
    Q_INVOKABLE void toggleWeekday(int weekday);
};

} // namespace Pellmora
