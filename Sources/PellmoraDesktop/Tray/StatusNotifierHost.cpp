/*
 * Keeps the registry filled from whichever watcher the session has. At the start it exports its
 * own watcher, asks the bus for both names and then for the owner of the watcher's name. Each
 * owner passes through watcherChanged: if it is another program, this joins it as a host and
 * copies its items, and from then on follows its signals; if it is this connection, items come in
 * through the exported object instead.
 */
#include <PellmoraDesktop/Tray/StatusNotifierHost.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

/// Flags of `RequestName`. Both leave us in line while somebody else has the name.
constexpr uint keepName = 0;
constexpr uint allowReplacement = 1;

RemoteObject watcherAt(const QDBusConnection& bus, const QString& service)
{
    return {bus, {.service = service, .path = StatusNotifierWatcher::path}, StatusNotifierWatcher::name};
}

} // namespace

StatusNotifierHost::StatusNotifierHost(const QDBusConnection& bus, TrayRegistry& registry)
    : m_bus(bus)
    , m_registry(registry)
    , m_watcher(registry)
    , m_watcherName(StatusNotifierWatcher::name, bus)
    , m_hostName(u"org.kde.StatusNotifierHost-%1"_s.arg(QCoreApplication::applicationPid()))
{
    // Exported before the name is requested, so that a program that sees the name taken finds the
    // object there.
    m_bus.registerObject(StatusNotifierWatcher::path, &m_watcher, QDBusConnection::ExportAllContents);
    connect(&m_watcherName, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { watcherChanged(owner); });

    // From any sender, because the watcher may change. The slots check who is speaking.
    const RemoteObject anyWatcher = watcherAt(m_bus, {});
    // The trailing QDBusMessage in the slot makes Qt pass the signal itself, which carries its
    // sender.
    anyWatcher.subscribe(u"StatusNotifierItemRegistered"_s, *this, SLOT(itemRegistered(QString, QDBusMessage)));
    anyWatcher.subscribe(u"StatusNotifierItemUnregistered"_s, *this, SLOT(itemUnregistered(QString, QDBusMessage)));
    m_tasks.start(claimNames());
}

StatusNotifierHost::~StatusNotifierHost()
{
    // The connection may outlive this object, so the names have to be given back by hand.
    const RemoteObject daemon = RemoteObject::daemon(m_bus);
    daemon.send(u"ReleaseName"_s, {QString(StatusNotifierWatcher::name)});
    daemon.send(u"ReleaseName"_s, {m_hostName});
    m_bus.unregisterObject(StatusNotifierWatcher::path);
}

void StatusNotifierHost::itemRegistered(const QString& item, const QDBusMessage& signal)
{
    // While we are the watcher, m_otherWatcher is empty and no sender matches it, so our own
    // announcements do not come back into the registry.
    if (const auto address = TrayAddress::parse(item); address && signal.service() == m_otherWatcher)
        m_registry.add(*address);
}

void StatusNotifierHost::itemUnregistered(const QString& item, const QDBusMessage& signal)
{
    if (const auto address = TrayAddress::parse(item); address && signal.service() == m_otherWatcher)
        m_registry.remove(*address);
}

Task<> StatusNotifierHost::claimNames()
{
    const RemoteObject daemon = RemoteObject::daemon(m_bus);
    const QString watcherName = StatusNotifierWatcher::name;
    daemon.send(u"RequestName"_s, {m_hostName, keepName});
    daemon.send(u"RequestName"_s, {watcherName, allowReplacement});
    // The service watcher reports only changes, so an owner from before our start must be asked
    // for. The bus handles the requests above first; if the name was free, the answer is our own
    // unique name.
    const QDBusMessage owner = co_await daemon.call(u"GetNameOwner"_s, {watcherName});
    if (owner.type() == QDBusMessage::ReplyMessage)
        watcherChanged(owner.arguments().value(0).toString());
}

void StatusNotifierHost::watcherChanged(const QString& owner)
{
    // With ":1.42" as our unique name, an owner ":1.42" gives an empty string, as does a name
    // without owner, while ":1.7" is kept and joined.
    m_otherWatcher = owner == m_bus.baseService() ? QString() : owner;
    m_joining = m_otherWatcher.isEmpty() ? TaskHandle() : m_tasks.start(joinWatcher(m_otherWatcher));
}

// The owner is taken by value, since the coroutine goes on after its caller has returned and
// m_otherWatcher may change meanwhile.
Task<> StatusNotifierHost::joinWatcher(QString owner)
{
    const RemoteObject watcher = watcherAt(m_bus, owner);
    watcher.send(u"RegisterStatusNotifierHost"_s, {m_hostName});
    const QDBusMessage reply = co_await watcher.property(u"RegisteredStatusNotifierItems"_s);
    for (const QString& item : BusValue::unpack(reply.arguments().value(0)).toStringList()) {
        if (const auto address = TrayAddress::parse(item))
            m_registry.add(*address);
    }
}

} // namespace Pellmora

#include "moc_StatusNotifierHost.cpp"
