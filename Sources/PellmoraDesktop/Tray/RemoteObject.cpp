/*
 * Sends method calls to one interface of one object on the bus and lets a coroutine wait for the
 * replies. Calls go through `message`, which fills in the address, and `replyTo`, which turns a
 * pending call into a task. The standard interfaces for properties and introspection are reached
 * through a `sibling` at the same path. Failures arrive as error messages, so callers have to look
 * at the type of the reply.
 */
#include <PellmoraDesktop/Tray/RemoteObject.h>

#include <PellmoraFoundation/Tasks/Signals.h>

#include <QDBusPendingCallWatcher>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties"_L1;

// The call is taken by value, as the coroutine's frame must own it while it waits.
Task<QDBusMessage> replyTo(QDBusPendingCall call)
{
    // Without a bus a call has failed before it began, and no watcher would ever hear of it.
    if (call.isError() && call.error().type() == QDBusError::Disconnected)
        co_return QDBusMessage::createError(call.error());
    QDBusPendingCallWatcher watcher(call);
    co_await nextSignal(&watcher, &QDBusPendingCallWatcher::finished);
    co_return call.reply();
}

} // namespace

RemoteObject::RemoteObject(QDBusConnection bus, TrayAddress address, QString interface)
    : m_bus(std::move(bus))
    , m_address(std::move(address))
    , m_interface(std::move(interface))
{
}

RemoteObject RemoteObject::daemon(const QDBusConnection& bus)
{
    return {bus, {.service = u"org.freedesktop.DBus"_s, .path = u"/org/freedesktop/DBus"_s}, u"org.freedesktop.DBus"_s};
}

RemoteObject RemoteObject::sibling(const QString& path, const QString& interface) const
{
    return {m_bus, {.service = m_address.service, .path = path}, interface};
}

Task<QDBusMessage> RemoteObject::call(const QString& method, const QVariantList& arguments, Timeout timeout) const
{
    // The message goes out here, before the task is returned. The task holds only the pending
    // call, so the arguments and this object may go away before the reply comes, as the temporary
    // siblings below do.
    return replyTo(m_bus.asyncCall(message(method, arguments), static_cast<int>(timeout.count())));
}

Task<QDBusMessage> RemoteObject::property(const QString& name) const
{
    return sibling(m_address.path, propertiesInterface).call(u"Get"_s, {m_interface, name});
}

Task<QDBusMessage> RemoteObject::properties() const
{
    return sibling(m_address.path, propertiesInterface).call(u"GetAll"_s, {m_interface});
}

Task<QDBusMessage> RemoteObject::introspect() const
{
    return sibling(m_address.path, u"org.freedesktop.DBus.Introspectable"_s).call(u"Introspect"_s);
}

void RemoteObject::send(const QString& method, const QVariantList& arguments) const
{
    // No reply is awaited, so a refusal by the receiver goes unnoticed.
    m_bus.send(message(method, arguments));
}

void RemoteObject::subscribe(const QString& signal, QObject& receiver, const char* slot) const
{
    // `connect` isn't const, so it is called on a copy, which refers to the same connection.
    QDBusConnection(m_bus).connect(m_address.service, m_address.path, m_interface, signal, &receiver, slot);
}

QDBusMessage RemoteObject::message(const QString& method, const QVariantList& arguments) const
{
    auto message = QDBusMessage::createMethodCall(m_address.service, m_address.path, m_interface, method);
    message.setArguments(arguments);
    // Otherwise a message to a program that has quit could make the bus start it again.
    message.setAutoStartService(false);
    return message;
}

} // namespace Pellmora
