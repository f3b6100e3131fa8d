#pragma once

#include <PellmoraDesktop/Tray/Parsing/TrayAddress.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <QDBusConnection>
#include <QDBusMessage>

#include <chrono>

namespace Pellmora {

/// One interface of an object in another program. Nothing here waits for that program, or starts it.
class RemoteObject {
public:
    using Timeout = std::chrono::milliseconds;

    /// A stopped program answers when it runs again. The bus reports one that died.
    static constexpr Timeout forever{std::numeric_limits<int>::max()};

    RemoteObject(QDBusConnection bus, TrayAddress address, QString interface);

    /// The bus itself.
    [[nodiscard]] static RemoteObject daemon(const QDBusConnection& bus);

    /// Another object of the same program.
    [[nodiscard]] RemoteObject sibling(const QString& path, const QString& interface) const;

    /// The reply, which may be an error.
    [[nodiscard]] Task<QDBusMessage> call(const QString& method, const QVariantList& arguments = {},
                                          Timeout timeout = forever) const;
    [[nodiscard]] Task<QDBusMessage> property(const QString& name) const;
    [[nodiscard]] Task<QDBusMessage> properties() const;
    [[nodiscard]] Task<QDBusMessage> introspect() const;
    void send(const QString& method, const QVariantList& arguments) const;

    /// Connects a signal of the interface, or all of them when `signal` is empty, for as long as the receiver lives.
    void subscribe(const QString& signal, QObject& receiver, const char* slot) const;

private:
    [[nodiscard]] QDBusMessage message(const QString& method, const QVariantList& arguments) const;

    QDBusConnection m_bus;
    TrayAddress m_address;
    QString m_interface;
};

} // namespace Pellmora
