#pragma once

#include <PellmoraDesktop/Tray/StatusNotifierWatcher.h>
#include <PellmoraDesktop/Tray/TrayRegistry.h>

namespace Pellmora {

/// Fills the registry: as the session's watcher when there is no other, else as a host of the one there is. It waits
/// in line for the watcher's name, so it takes over, with the items it knows, the moment the other leaves.
class StatusNotifierHost : public QObject {
    Q_OBJECT

public:
    StatusNotifierHost(const QDBusConnection& bus, TrayRegistry& registry);
    ~StatusNotifierHost() override;

private Q_SLOTS:
    void itemRegistered(const QString& item, const QDBusMessage& signal);
    void itemUnregistered(const QString& item, const QDBusMessage& signal);

private:
    Task<> claimNames();
    void watcherChanged(const QString& owner);
    Task<> joinWatcher(QString owner);

    QDBusConnection m_bus;
    TrayRegistry& m_registry;
    StatusNotifierWatcher m_watcher;
    QDBusServiceWatcher m_watcherName;
    QString m_hostName;
    QString m_otherWatcher; // Its unique name; empty while there is none.
    TaskHandle m_joining;
    TaskScope m_tasks;
};

} // namespace Pellmora
