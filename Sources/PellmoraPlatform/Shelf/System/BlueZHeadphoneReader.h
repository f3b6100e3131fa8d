#pragma once

#include <PellmoraCore/Shelf/System/ShelfBluetoothProfileParser.h>
#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <memory>

namespace Pellmora {

class BusServiceObserver;

/// The wireless headphones that BlueZ knows, with the one battery level that it reports for each. It reads BlueZ's
/// objects whenever one of their devices or batteries changes. Without BlueZ, or without an adapter, Bluetooth is
/// unavailable and the list is absent. A pair of headphones keeps its id for as long as the reader lives.
class BlueZHeadphoneReader final : public QObject {
    Q_OBJECT

public:
    explicit BlueZHeadphoneReader(Clock& clock, QDBusConnection systemBus = QDBusConnection::systemBus());
    ~BlueZHeadphoneReader() override;

    [[nodiscard]] ShelfBluetoothAuthorization authorization() const { return m_authorization; }
    [[nodiscard]] const std::optional<std::vector<ShelfBluetoothDevice>>& devices() const { return m_devices; }

    /// On, it reads at once and follows changes; off, it forgets the list and reports.
    void setMonitoringEnabled(bool enabled);
    /// Reads once, to learn whether there is Bluetooth at all, and reports.
    void requestAuthorization();
    /// One read now, while monitoring.
    void refresh();
    /// Stops following, without a report.
    void stop();

    /// The report that the profile parser reads, made of BlueZ's managed objects; none without an adapter.
    [[nodiscard]] static std::optional<QByteArray> profileOf(const QVariantMap& managedObjects);

Q_SIGNALS:
    void changed(ShelfBluetoothAuthorization authorization,
                 const std::optional<std::vector<ShelfBluetoothDevice>>& devices);

private:
    Task<> read(bool reportAlways);
    void update(const std::optional<std::vector<ShelfBluetoothProfileParser::Record>>& records, bool reportAlways);
    void report();

    Clock& m_clock;
    QDBusConnection m_bus;
    ShelfBluetoothAuthorization m_authorization = ShelfBluetoothAuthorization::notRequested;
    std::optional<std::vector<ShelfBluetoothDevice>> m_devices;
    QHash<QString, QUuid> m_ids;
    bool m_monitoring = false;
    /// Raised when monitoring stops, so that a read still under way is dropped.
    int m_generation = 0;
    std::unique_ptr<BusServiceObserver> m_observer;
    TaskScope m_tasks;
};

} // namespace Pellmora
