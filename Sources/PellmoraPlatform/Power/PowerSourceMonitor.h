#pragma once

#include <PellmoraCore/Triggers/TriggerFacts.h>
#include <PellmoraFoundation/Clock.h>

#include <QDBusConnection>
#include <QObject>

namespace Pellmora {

class BusServiceObserver;

/// Follows the power supply and the internal battery through UPower. Without that service, and until it has answered,
/// the computer counts as one on mains power that has no battery.
class PowerSourceMonitor final : public QObject {
    Q_OBJECT

public:
    struct Reading {
        bool onBattery = false;
        std::optional<TriggerFacts::Battery> battery{};
    };

    explicit PowerSourceMonitor(Clock& clock, QDBusConnection systemBus = QDBusConnection::systemBus());
    ~PowerSourceMonitor() override;

    /// One fresh reading, for those who need no monitor.
    [[nodiscard]] static Task<Reading> read(QDBusConnection systemBus = QDBusConnection::systemBus());

    [[nodiscard]] bool onBattery() const { return m_reading.onBattery; }
    [[nodiscard]] const std::optional<TriggerFacts::Battery>& battery() const { return m_reading.battery; }

    /// Takes a reading, also when started already, and follows changes from then on.
    void start();
    /// The last reading stays.
    void stop();

Q_SIGNALS:
    void onBatteryChanged(bool onBattery);
    void batteryChanged();

private:
    Task<> refresh();

    Clock& m_clock;
    QDBusConnection m_bus;
    Reading m_reading;
    std::unique_ptr<BusServiceObserver> m_observer;
};

} // namespace Pellmora
