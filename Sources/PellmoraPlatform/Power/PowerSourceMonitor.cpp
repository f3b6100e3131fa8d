#include <PellmoraPlatform/Power/PowerSourceMonitor.h>

#include <PellmoraDesktop/Bus/BusServiceObserver.h>
#include <PellmoraFoundation/Constrained.h>

namespace Pellmora {

namespace {

constexpr auto upower = "org.freedesktop.UPower"_L1;
constexpr auto rootPath = "/org/freedesktop/UPower"_L1;
constexpr auto deviceInterface = "org.freedesktop.UPower.Device"_L1;
/// Stands for all of the computer's batteries together.
constexpr auto displayDevicePath = "/org/freedesktop/UPower/devices/DisplayDevice"_L1;

constexpr uint batteryType = 2;
constexpr uint chargingState = 1;

bool isInternalBattery(const QVariantMap& device)
{
    // The battery of a mouse or a phone is no power supply.
    return device.value(u"Type"_s).toUInt() == batteryType && device.value(u"IsPresent"_s).toBool()
           && device.value(u"PowerSupply"_s, true).toBool() && device.contains(u"Percentage"_s);
}

} // namespace

PowerSourceMonitor::PowerSourceMonitor(Clock& clock, QDBusConnection systemBus)
    : m_clock(clock)
    , m_bus(std::move(systemBus))
{
}

PowerSourceMonitor::~PowerSourceMonitor() = default;

Task<PowerSourceMonitor::Reading> PowerSourceMonitor::read(QDBusConnection systemBus)
{
    const BusService service{systemBus, upower};
    const bool onBattery = (co_await service.properties(rootPath, upower)).value(u"OnBattery"_s).toBool();

    QStringList paths{displayDevicePath};
    if (const auto devices = co_await service.call(rootPath, upower, u"EnumerateDevices"_s))
        paths += devices->value(0).toStringList();

    for (const QString& path : paths) {
        const QVariantMap device = co_await service.properties(path, deviceInterface);
        if (isInternalBattery(device)) {
            co_return {onBattery, TriggerFacts::Battery{
                                      .onBattery = onBattery,
                                      .charging = device.value(u"State"_s).toUInt() == chargingState,
                                      .percent = clampedTo<double, 0, 100>(device.value(u"Percentage"_s).toDouble())}};
        }
    }
    co_return {.onBattery = onBattery};
}

void PowerSourceMonitor::start()
{
    if (m_observer) {
        m_observer->refresh();
        return;
    }
    const BusService service{m_bus, upower};
    m_observer = std::make_unique<BusServiceObserver>(service, QStringList{upower, deviceInterface}, m_clock,
                                                      [this] { return refresh(); });
    service.activate();
}

void PowerSourceMonitor::stop()
{
    m_observer.reset();
}

Task<> PowerSourceMonitor::refresh()
{
    const Reading fresh = co_await read(m_bus);
    const Reading old = std::exchange(m_reading, fresh);
    if (fresh.battery != old.battery)
        Q_EMIT batteryChanged();
    if (fresh.onBattery != old.onBattery)
        Q_EMIT onBatteryChanged(fresh.onBattery);
}

} // namespace Pellmora

#include "moc_PowerSourceMonitor.cpp"
