/*
 * Runs a python-dbusmock template as a child process and talks to it over D-Bus. The constructor
 * picks the bus, starts the process, and waits for the service name, with a failed expectation if
 * it never appears. After that `call` and `set` both go through `send`, which blocks until the
 * reply is there.
 */
#include <Support/Live/MockService.h>

#include <Support/Foundation/Await.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

MockService MockService::upower()
{
    return {u"upower"_s, u"org.freedesktop.UPower"_s, u"/org/freedesktop/UPower"_s};
}

MockService MockService::networkManager()
{
    return {u"networkmanager"_s, u"org.freedesktop.NetworkManager"_s, u"/org/freedesktop"_s};
}

// A given address has to reach both ends: the connection here and, through the environment, the
// template's process. The connection's name contains the address because Qt hands back the
// existing connection when a name is used again.
MockService::MockService(const QString& templateName, QString name, QString path, const QString& busAddress)
    : m_name(std::move(name))
    , m_path(std::move(path))
    , m_bus(busAddress.isEmpty() ? QDBusConnection::systemBus()
                                 : QDBusConnection::connectToBus(busAddress, u"mock on "_s + busAddress))
    , m_process(u"/usr/bin/python3"_s, {u"-B"_s, u"-m"_s, u"dbusmock"_s, u"--template"_s, templateName},
                busAddress.isEmpty() ? ChildProcess::Environment{}
                                     : ChildProcess::Environment{{u"DBUS_SYSTEM_BUS_ADDRESS"_s, busAddress}})
{
    EXPECT_TRUE(eventually([this] { return m_bus.interface()->isServiceRegistered(m_name).value(); }));
}

QString MockService::call(const QString& method, const QVariantList& arguments) const
{
    return send(m_path, u"org.freedesktop.DBus.Mock"_s, method, arguments);
}

void MockService::set(const QString& path, const QString& interface, const QString& property,
                      const QVariant& value) const
{
    // `Set` expects a variant as its third argument. Without the wrapper a bool would travel as a
    // plain `b`, and the signature would not match.
    send(path, u"org.freedesktop.DBus.Properties"_s, u"Set"_s,
         {interface, property, QVariant::fromValue(QDBusVariant(value))});
}

QString MockService::send(const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments) const
{
    auto message = QDBusMessage::createMethodCall(m_name, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message);
    EXPECT_EQ(reply.errorMessage(), QString()) << method.toStdString();
    return reply.arguments().value(0).toString();
}

} // namespace Pellmora::Testing
