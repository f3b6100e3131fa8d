/*
 * Turns BlueZ's object tree into the JSON report that the profile parser reads, and publishes the
 * parsed devices. A read asks for all managed objects at once, has the report built from them, and
 * hands the parsed records on to be given ids and compared with the last list. A signal goes out
 * when the list or the authorization changed, or when the caller wants an answer in any case.
 * Reads are suspended while BlueZ answers, so each remembers the generation it began in and gives
 * up if monitoring was stopped meanwhile.
 */
#include <PellmoraPlatform/Shelf/System/BlueZHeadphoneReader.h>

#include <PellmoraDesktop/Bus/BusServiceObserver.h>
#include <PellmoraFoundation/Literals.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace Pellmora {

namespace {

constexpr auto bluez = "org.bluez"_L1;
constexpr auto adapterInterface = "org.bluez.Adapter1"_L1;
constexpr auto deviceInterface = "org.bluez.Device1"_L1;
constexpr auto batteryInterface = "org.bluez.Battery1"_L1;
constexpr auto objectManager = "org.freedesktop.DBus.ObjectManager"_L1;

/// A device's row as the profile parser reads it.
QJsonObject rowOf(const QVariantMap& device, const QVariantMap& battery)
{
    // The alias comes first, and the plain name stands in only when BlueZ gives no alias.
    QJsonObject row{{u"device_address"_s, device.value(u"Address"_s).toString()},
                    {u"device_name"_s, device.value(u"Alias"_s, device.value(u"Name"_s)).toString()},
                    {u"device_is_connected"_s, device.value(u"Connected"_s).toBool()}};
    // "bluetooth:v004Cp2014d0100": the company that assigned the product number, and the number.
    static const QRegularExpression modalias(u"^[a-z]+:v([0-9A-Fa-f]{4})p([0-9A-Fa-f]{4})"_s);
    // The example gives 0x004C as vendor and 0x2014 as product. A device with no modalias, or one
    // of another form, gets neither key.
    if (const auto match = modalias.match(device.value(u"Modalias"_s).toString()); match.hasMatch()) {
        row.insert(u"device_vendorID"_s, u"0x"_s + match.captured(1));
        row.insert(u"device_productID"_s, u"0x"_s + match.captured(2));
    }
    const QString icon = device.value(u"Icon"_s).toString();
    // Any other icon leaves the minor type out of the row.
    if (icon == u"audio-headphones")
        row.insert(u"device_minorType"_s, u"Headphones"_s);
    else if (icon == u"audio-headset")
        row.insert(u"device_minorType"_s, u"Headset"_s);
    // The key is left out when there is no battery level, so that an unknown level differs from a
    // level of 0.
    if (battery.contains(u"Percentage"_s))
        row.insert(u"device_batteryLevel"_s, battery.value(u"Percentage"_s).toInt());
    return row;
}

} // namespace

BlueZHeadphoneReader::BlueZHeadphoneReader(Clock& clock, QDBusConnection systemBus)
    : m_clock(clock)
    , m_bus(std::move(systemBus))
{
}

BlueZHeadphoneReader::~BlueZHeadphoneReader() = default;

// Walks the object paths, each with a map from interface name to properties, and sorts the devices
// into connected and not connected. Adapters and devices are objects of the same tree, so one pass
// finds both.
std::optional<QByteArray> BlueZHeadphoneReader::profileOf(const QVariantMap& managedObjects)
{
    bool hasAdapter = false;
    QJsonArray connected;
    QJsonArray notConnected;
    for (auto object = managedObjects.begin(); object != managedObjects.end(); ++object) {
        const QVariantMap interfaces = object.value().toMap();
        hasAdapter = hasAdapter || interfaces.contains(adapterInterface);
        if (!interfaces.contains(deviceInterface))
            continue;
        const QVariantMap device = interfaces.value(deviceInterface).toMap();
        const QJsonObject row = rowOf(device, interfaces.value(batteryInterface).toMap());
        // Keyed by address, so that two devices of the same name stay apart.
        const QJsonObject named{{row.value(u"device_address"_s).toString(), row}};
        (device.value(u"Connected"_s).toBool() ? connected : notConnected).append(named);
    }
    // An adapter without devices still gives a report, with two empty lists; only a missing
    // adapter gives none.
    if (!hasAdapter)
        return std::nullopt;
    const QJsonObject section{{u"device_connected"_s, connected}, {u"device_not_connected"_s, notConnected}};
    return QJsonDocument(QJsonObject{{u"SPBluetoothDataType"_s, QJsonArray{section}}}).toJson(QJsonDocument::Compact);
}

void BlueZHeadphoneReader::setMonitoringEnabled(bool enabled)
{
    m_monitoring = enabled;
    if (enabled) {
        // Enabling again keeps the observer that is already there, so changes aren't followed
        // twice.
        if (!m_observer) {
            const BusService service{m_bus, bluez};
            m_observer = std::make_unique<BusServiceObserver>(
                service, QStringList{deviceInterface, batteryInterface, adapterInterface, objectManager}, m_clock,
                [this] { return read(false); });
        }
        return;
    }
    // Stopping comes first, because it outdates a read still waiting for BlueZ, which could
    // otherwise bring the list back after this report.
    stop();
    update(std::nullopt, true);
}

void BlueZHeadphoneReader::requestAuthorization()
{
    // The answer is reported even when nothing changed. With monitoring off, the read settles only
    // the authorization and the list stays absent.
    m_tasks.start(read(true));
}

void BlueZHeadphoneReader::refresh()
{
    if (m_observer)
        m_observer->refresh();
}

void BlueZHeadphoneReader::stop()
{
    m_monitoring = false;
    ++m_generation;
    m_observer.reset();
}

Task<> BlueZHeadphoneReader::read(bool reportAlways)
{
    // Taken before the call suspends, to be compared with the member once the answer is there.
    const int generation = m_generation;
    const BusService service{m_bus, bluez};
    const auto answer = co_await service.call(u"/"_s, objectManager, u"GetManagedObjects"_s);
    if (generation != m_generation)
        co_return;
    // A failed call and a missing adapter end alike, as unavailable.
    const auto profile = answer ? profileOf(answer->value(0).toMap()) : std::nullopt;
    const auto authorization =
        profile ? ShelfBluetoothAuthorization::authorized : ShelfBluetoothAuthorization::unavailable;
    // Stores the new value and compares the old one in one step. The list alone decides in
    // update() whether to report, so a change of authorization has to be passed on to force it.
    const bool authorizationChanged = std::exchange(m_authorization, authorization) != authorization;
    if (!m_monitoring || !profile) {
        update(std::nullopt, reportAlways || authorizationChanged);
        co_return;
    }
    update(ShelfBluetoothProfileParser::parse(*profile), reportAlways || authorizationChanged);
}

void BlueZHeadphoneReader::update(const std::optional<std::vector<ShelfBluetoothProfileParser::Record>>& records,
                                  bool reportAlways)
{
    std::optional<std::vector<ShelfBluetoothDevice>> devices;
    if (records) {
        devices.emplace();
        for (const ShelfBluetoothProfileParser::Record& record : *records) {
            // An identity seen for the first time gets a null id here, which is then replaced.
            // Entries stay when a device disappears, so it returns with its old id.
            QUuid& id = m_ids[record.identity];
            if (id.isNull())
                id = QUuid::createUuid();
            // The id is set before the lists are compared below, so the same headphones carry the
            // same id into the comparison.
            devices->push_back(record.device);
            devices->back().id = id;
        }
    }
    if (devices == m_devices && !reportAlways)
        return;
    m_devices = std::move(devices);
    report();
}

void BlueZHeadphoneReader::report()
{
    Q_EMIT changed(m_authorization, m_devices);
}

} // namespace Pellmora

#include "moc_BlueZHeadphoneReader.cpp"
