/*
 * Reads the Wi-Fi link from NetworkManager over D-Bus. The coroutines follow its object paths,
 * from the manager to its devices, from a device to its access point and from there to the name.
 * Between `start` and `stop`, an observer holds `takeReading`, which stores what `readLink` finds
 * and calls `onChange` if it differs. The two queries for names walk the same objects on their own
 * and leave the stored reading alone.
 */
#include <PellmoraPlatform/Triggers/WiFiMonitor.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Bus/BusServiceObserver.h>
#include <PellmoraFoundation/Text.h>

namespace Pellmora {

namespace {

constexpr auto manager = "org.freedesktop.NetworkManager"_L1;
constexpr auto managerPath = "/org/freedesktop/NetworkManager"_L1;
constexpr auto deviceInterface = "org.freedesktop.NetworkManager.Device"_L1;
constexpr auto wirelessInterface = "org.freedesktop.NetworkManager.Device.Wireless"_L1;
constexpr auto accessPointInterface = "org.freedesktop.NetworkManager.AccessPoint"_L1;
constexpr auto connectionInterface = "org.freedesktop.NetworkManager.Connection.Active"_L1;
// D-Bus has no null object path, so NetworkManager gives this one where there is no object.
constexpr auto noObject = "/"_L1;

constexpr uint wiFiType = 2;
// A device that is still connecting has a different state and counts as not connected.
constexpr uint activatedState = 100;
constexpr auto scanLimit = 10s;
constexpr auto scanPollInterval = 500ms;

struct WiFiDevice {
    QString path;
    bool isConnected = false;
    QString connectionPath;
};

/// None when the manager doesn't answer.
Task<std::optional<QList<WiFiDevice>>> wiFiDevices(BusService service)
{
    const QVariantMap root = co_await service.properties(managerPath, manager);
    // No answer is kept apart from an answer without Wi-Fi devices, which gives an empty list.
    // `readLink` passes the difference on: no reading at all, or a reading that says not
    // connected.
    if (root.isEmpty())
        co_return std::nullopt;
    QList<WiFiDevice> devices;
    for (const QString& path : root.value(u"Devices"_s).toStringList()) {
        const QVariantMap device = co_await service.properties(path, deviceInterface);
        // A missing property converts to 0, so a device that gives no type is passed over.
        if (device.value(u"DeviceType"_s).toUInt() == wiFiType) {
            devices.append({.path = path,
                            .isConnected = device.value(u"State"_s).toUInt() == activatedState,
                            .connectionPath = device.value(u"ActiveConnection"_s, noObject).toString()});
        }
    }
    co_return devices;
}

// An unknown name gives an invalid variant, which `scan` tests for. The parameters are taken by
// value because a coroutine keeps its own copies across `co_await`, where a reference might
// dangle.
Task<QVariant> wirelessProperty(BusService service, QString devicePath, QString name)
{
    co_return (co_await service.properties(devicePath, wirelessInterface)).value(name);
}

/// None for a network that hides its name.
Task<std::optional<QString>> networkName(BusService service, QString accessPointPath)
{
    const QByteArray name =
        (co_await service.properties(accessPointPath, accessPointInterface)).value(u"Ssid"_s).toByteArray();
    // An SSID is bytes without a declared encoding. Those that aren't valid UTF-8 become
    // replacement characters.
    co_return name.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(name));
}

/// The one that the device is on or, while it roams, the one that its connection was made with.
Task<QString> joinedAccessPoint(BusService service, WiFiDevice device)
{
    const QString path = (co_await wirelessProperty(service, device.path, u"ActiveAccessPoint"_s)).toString();
    // The path is empty if the property is missing and "/" if there is no access point; both lead
    // to the connection's own object.
    if (!path.isEmpty() && path != noObject)
        co_return path;
    co_return (co_await service.properties(device.connectionPath, connectionInterface))
        .value(u"SpecificObject"_s, noObject)
        .toString();
}

Task<std::optional<TriggerFacts::WiFi>> readLink(BusService service)
{
    const auto devices = co_await wiFiDevices(service);
    if (!devices)
        co_return std::nullopt;
    // With several connected devices, the first in NetworkManager's order is the one reported.
    const auto joined = std::ranges::find_if(*devices, &WiFiDevice::isConnected);
    if (joined == devices->end())
        co_return TriggerFacts::WiFi{};
    const QString accessPoint = co_await joinedAccessPoint(service, *joined);
    co_return TriggerFacts::WiFi{.connected = true, .ssid = co_await networkName(service, accessPoint)};
}

/// A scan that is refused leaves the results of the last one, which are as good.
Task<> scan(BusService service, QString devicePath, Clock* clock)
{
    const auto lastScan = [&] { return wirelessProperty(service, devicePath, u"LastScan"_s); };
    // Read before the request, since a scan that ended in between would otherwise be taken for the
    // old one and waited for in vain.
    const QVariant before = co_await lastScan();
    // The request returns before the scan is over, so its end shows only as a new `LastScan`.
    // Without an earlier value to compare with, there is no waiting.
    if (!co_await service.call(devicePath, wirelessInterface, u"RequestScan"_s, {QVariantMap()}) || !before.isValid())
        co_return;
    // Running out of time is not an error: after ten seconds, at two looks a second, the caller
    // goes on with the results there are.
    const Instant deadline = clock->now() + scanLimit;
    while (clock->now() < deadline && co_await lastScan() == before)
        co_await clock->sleep(scanPollInterval);
}

} // namespace

WiFiMonitor::WiFiMonitor(Clock& clock, const QDBusConnection& systemBus, Hooks hooks)
    : m_clock(clock)
    , m_service{systemBus, manager}
    , m_hooks(std::move(hooks))
{
}

WiFiMonitor::~WiFiMonitor() = default;

void WiFiMonitor::start()
{
    // A second start keeps the running observer.
    if (m_observer)
        return;
    m_observer = std::make_unique<BusServiceObserver>(
        m_service, QStringList{manager, deviceInterface, wirelessInterface}, m_clock, [this] { return takeReading(); });
}

void WiFiMonitor::stop()
{
    m_observer.reset();
    m_reading.reset();
    m_eventMonitoringError.reset();
}

void WiFiMonitor::refresh()
{
    if (m_observer)
        m_observer->refresh();
}

Task<std::optional<QString>> WiFiMonitor::currentNetworkName() const
{
    const auto link = co_await readLink(m_service);
    // None has three causes here: no answer from NetworkManager, no connection, or a hidden name.
    co_return link ? link->ssid : std::nullopt;
}

Task<QStringList> WiFiMonitor::nearbyNetworkNames() const
{
    QStringList names;
    const auto devices = co_await wiFiDevices(m_service);
    for (const WiFiDevice& device : devices.value_or(QList<WiFiDevice>())) {
        // Devices are scanned one after another, so each can add up to the scan limit to the wait.
        co_await scan(m_service, device.path, &m_clock);
        const QVariant accessPoints = co_await wirelessProperty(m_service, device.path, u"AccessPoints"_s);
        for (const QString& path : accessPoints.toStringList()) {
            if (const auto name = co_await networkName(m_service, path))
                names.append(*name);
        }
    }
    // Access points of one network share its name.
    names.removeDuplicates();
    std::ranges::stable_sort(names, Text::naturallyPrecedes);
    co_return names;
}

Task<> WiFiMonitor::takeReading()
{
    const auto fresh = co_await readLink(m_service);
    // The error and the reading are both up to date before `onChange`, because the receiver reads
    // them back from the monitor.
    m_eventMonitoringError = fresh ? std::nullopt : std::optional(L10n::translate(u"NetworkManager 没有在运行"_s));
    if (std::exchange(m_reading, fresh) != fresh)
        m_hooks.onChange();
}

} // namespace Pellmora
