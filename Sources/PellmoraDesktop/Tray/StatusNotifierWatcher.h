#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

namespace Pellmora {

class TrayRegistry;
struct TrayAddress;
enum class TrayAdmission;

/// The registry as tray programs and other hosts see it on the bus. The members have the protocol's names.
class StatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered CONSTANT)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion CONSTANT)

public:
    /// Both the bus name and the interface.
    static constexpr QLatin1StringView name{"org.kde.StatusNotifierWatcher"};
    static constexpr QLatin1StringView path{"/StatusNotifierWatcher"};

    explicit StatusNotifierWatcher(TrayRegistry& registry);

    [[nodiscard]] QStringList registeredItems() const;
    [[nodiscard]] bool isHostRegistered() const { return true; } // The bar.
    [[nodiscard]] int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& nameOrPath);
    void RegisterStatusNotifierHost(const QString& name);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    /// A registration is answered once the registry knows whether the item is listed.
    struct Waiting {
        QDBusMessage call;
        QDBusConnection bus;
        QString registered;
    };

    void answer(const TrayAddress& registered, TrayAdmission admission);

    TrayRegistry& m_registry;
    QList<Waiting> m_waiting;
};

} // namespace Pellmora
