#pragma once

#include <PellmoraCore/Triggers/TriggerFacts.h>
#include <PellmoraDesktop/Bus/BusService.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>

namespace Pellmora {

class BusServiceObserver;

/// Follows, through NetworkManager, whether a Wi-Fi interface is connected and to which network.
class WiFiMonitor {
public:
    struct Hooks {
        /// The reading has changed.
        Hook<void()> onChange;
    };

    WiFiMonitor(Clock& clock, const QDBusConnection& systemBus, Hooks hooks);
    ~WiFiMonitor();

    /// Absent before the first answer, after `stop`, and while NetworkManager is not running.
    [[nodiscard]] const std::optional<TriggerFacts::WiFi>& reading() const { return m_reading; }
    /// Why changes of the network go unnoticed, for the user.
    [[nodiscard]] const std::optional<QString>& eventMonitoringError() const { return m_eventMonitoringError; }

    void start();
    /// Forgets the reading without calling `onChange`.
    void stop();
    /// Reads again, if started.
    void refresh();

    /// These two need no running monitor.
    [[nodiscard]] Task<std::optional<QString>> currentNetworkName() const;
    /// Scans, and gives each name once, in natural order.
    [[nodiscard]] Task<QStringList> nearbyNetworkNames() const;

private:
    Task<> takeReading();

    Clock& m_clock;
    BusService m_service;
    Hooks m_hooks;
    std::optional<TriggerFacts::WiFi> m_reading;
    std::optional<QString> m_eventMonitoringError;
    std::unique_ptr<BusServiceObserver> m_observer;
};

} // namespace Pellmora
