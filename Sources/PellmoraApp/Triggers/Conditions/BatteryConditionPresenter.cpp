/*
 * Shows the battery condition, with a note when the computer has no battery. begin() starts a
 * reading of the power supply and refreshes the card without waiting for it; the reading refreshes
 * it again once m_hasBattery is known.
 */
#include <PellmoraApp/Triggers/Conditions/BatteryConditionPresenter.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>

namespace Pellmora {

ViewRecord BatteryConditionPresenter::describe() const
{
    const auto condition = value<BatteryCondition>();
    return {
        {u"when"_s, rawValue(condition.when)},
        {u"percent"_s, condition.percent.value()},
        {u"usesPercent"_s, condition.usesPercent()},
        {u"note"_s, textIf(!m_hasBattery, u"这台电脑没有内置电池，电池条件不会满足。"_s)},
    };
}

void BatteryConditionPresenter::begin()
{
    m_tasks.start(lookForBattery());
    refresh();
}

Task<> BatteryConditionPresenter::lookForBattery()
{
    m_hasBattery = (co_await PowerSourceMonitor::read()).battery.has_value();
    refresh();
}

} // namespace Pellmora

#include "moc_BatteryConditionPresenter.cpp"
