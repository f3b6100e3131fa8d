/*
 * Keeps track of whether the machine counts as on battery, and derives the polling pace from that
 * and the applied preferences. The monitor's signals update the flag and pass battery readings on
 * to the triggers. updatePowerSource decides whether the monitor runs, and both it and the signals
 * set the flag through setOnBattery, which informs the listeners.
 */
#include <PellmoraApp/Power/PowerState.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>

namespace Pellmora {

PowerState::PowerState(const AppDocument& document, TriggerModel& triggers, PowerSourceMonitor* monitor)
    : m_document(document)
    , m_triggers(triggers)
    , m_monitor(monitor)
{
    if (monitor) {
        connect(monitor, &PowerSourceMonitor::onBatteryChanged, this, &PowerState::setOnBattery);
        connect(monitor, &PowerSourceMonitor::batteryChanged, this,
                [this, monitor] { m_triggers.setBattery(monitor->battery()); });
    }
}

double PowerState::pollingScale() const
{
    return m_document.appliedPreferences().advanced.pollingScale(m_onBattery);
}

Duration PowerState::pollingInterval(Duration interval) const
{
    // With a scale of 2, an interval of 5 s becomes 10 s.
    return fromSeconds(toSeconds(interval) * pollingScale());
}

void PowerState::updatePowerSource()
{
    PowerSourceMonitor* monitor = m_monitor;
    const bool isNeeded = m_document.appliedPreferences().advanced.reducesEnergyOnBattery
                          || m_triggers.kindsInUse().contains(TriggerCondition::Kind::battery);
    if (monitor && isNeeded) {
        monitor->start();
        m_triggers.setBattery(monitor->battery());
    } else if (monitor) {
        monitor->stop();
    }
    // While nothing needs the power source the flag is false, even on a machine that runs on its
    // battery.
    setOnBattery(monitor && isNeeded && monitor->onBattery());
}

void PowerState::setOnBattery(bool onBattery)
{
    if (std::exchange(m_onBattery, onBattery) != onBattery)
        Q_EMIT changed();
    // Sent even if the flag is unchanged, because the scale also depends on preferences that may
    // just have been applied.
    Q_EMIT pollingScaleChanged(pollingScale());
}

} // namespace Pellmora

#include "moc_PowerState.cpp"
