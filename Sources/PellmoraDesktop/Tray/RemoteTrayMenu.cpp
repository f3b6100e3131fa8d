/*
 * Opening a menu sends the program a preparation call and an opened event. When the call ends, a
 * refresh is requested, whose GetLayout reply is unpacked and parsed on a worker and then emitted
 * as a tree. The program's update signals lead to the same refresh, but count only once a first
 * preparation has ended.
 */
#include <PellmoraDesktop/Tray/RemoteTrayMenu.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QDBusVariant>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Pellmora {
namespace {

constexpr auto refreshPause = 100ms;
constexpr auto preparationTimeout = 1s;
constexpr auto layoutTimeout = 4s;

} // namespace

RemoteTrayMenu::RemoteTrayMenu(RemoteObject remote, Clock& clock)
    : m_remote(std::move(remote))
    , m_refreshes(clock, refreshPause, [this] { return refresh(); })
{
    m_remote.subscribe(u"LayoutUpdated"_s, *this, SLOT(requestRefresh()));
    m_remote.subscribe(u"ItemsPropertiesUpdated"_s, *this, SLOT(requestRefresh()));
}

void RemoteTrayMenu::open(int id)
{
    m_tasks.start(prepare(id));
    sendEvent(id, u"opened"_s);
}

void RemoteTrayMenu::close(int id) const
{
    sendEvent(id, u"closed"_s);
}

void RemoteTrayMenu::choose(int id) const
{
    sendEvent(id, u"clicked"_s);
}

void RemoteTrayMenu::requestRefresh()
{
    if (m_isPrepared) // Until then the program may be halfway through building the menu.
        m_refreshes.request();
}

Task<> RemoteTrayMenu::prepare(int id)
{
    // The reply is dropped on purpose: after an error or a second of silence the layout is fetched
    // just the same.
    co_await m_remote.call(u"AboutToShow"_s, {id}, preparationTimeout);
    m_isPrepared = true;
    requestRefresh();
}

Task<> RemoteTrayMenu::refresh()
{
    // Asking for all levels would make a program with a very deep menu send what the bus throws it out for.
    const QDBusMessage reply =
        co_await m_remote.call(u"GetLayout"_s, {0, TrayMenuEntry::maximumDepth, QStringList()}, layoutTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        Q_EMIT fetchFailed();
        co_return;
    }
    // Argument 0 of the reply is the layout's revision; the root entry is argument 1.
    Q_EMIT fetched(
        co_await onWorker([reply] { return TrayMenuEntry::parse(BusValue::unpack(reply.arguments().value(1))); }));
}

void RemoteTrayMenu::sendEvent(int id, const QString& event) const
{
    constexpr uint currentTime = 0;
    // The wrapped 0 goes out as a D-Bus variant, which the protocol wants here, and not as a plain
    // integer.
    m_remote.send(u"Event"_s, {id, event, QVariant::fromValue(QDBusVariant(0)), currentTime});
}

} // namespace Pellmora

#include "moc_RemoteTrayMenu.cpp"
