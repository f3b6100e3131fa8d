#include <PellmoraApp/Power/PowerState.h>

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>

namespace Pellmora {

PowerState::PowerState(AppModel& model)
    : m_model(model)
{
    if (const PowerSourceMonitor* monitor = model.dependencies().powerSource) {
        connect(monitor, &PowerSourceMonitor::onBatteryChanged, this, &PowerState::setOnBattery);
        connect(monitor, &PowerSourceMonitor::batteryChanged, this,
                [this, monitor] { m_model.triggers().setBattery(monitor->battery()); });
    }
}

double PowerState::pollingScale() const
{
    return m_model.appliedPreferences().advanced.pollingScale(m_onBattery);
}

Duration PowerState::pollingInterval(Duration interval) const
{
    return fromSeconds(toSeconds(interval) * pollingScale());
}

void PowerState::updatePowerSource()
{
    PowerSourceMonitor* monitor = m_model.dependencies().powerSource;
    const bool isNeeded = m_model.appliedPreferences().advanced.reducesEnergyOnBattery
                          || m_model.triggers().kindsInUse().contains(TriggerCondition::Kind::battery);
    if (monitor && isNeeded) {
        monitor->start();
        m_model.triggers().setBattery(monitor->battery());
    } else if (monitor) {
        monitor->stop();
    }
    setOnBattery(monitor && isNeeded && monitor->onBattery());
}

void PowerState::setOnBattery(bool onBattery)
{
    if (std::exchange(m_onBattery, onBattery) != onBattery)
        m_model.announceChange();
    Q_EMIT pollingScaleChanged(pollingScale());
}

} // namespace Pellmora

#include "moc_PowerState.cpp"
