#include <PellmoraDesktop/Tray/RemoteTrayItem.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QDBusError>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Pellmora {
namespace {

constexpr auto itemInterface = "org.kde.StatusNotifierItem"_L1;

constexpr auto refreshPause = 50ms;
/// Some programs register an item a moment before they export it.
constexpr std::array retryDelays{1s, 4s};
/// A refusal that comes later than this no longer belongs to the click.
constexpr auto activationTimeout = 2s;

/// An introspection that does not describe the item at all proves nothing.
bool offersActivate(const QString& introspection)
{
    return !introspection.contains(itemInterface) || introspection.contains(u"\"Activate\"")
           || introspection.contains(u"'Activate'");
}

std::pair<TrayItemProperties, TrayIcon> readAnswer(const QDBusMessage& reply)
{
    auto properties = TrayItemProperties::parse(BusValue::unpack(reply.arguments().value(0)).toMap());
    auto icon = TrayIcon::load(std::exchange(properties.icon, {}));
    return {std::move(properties), std::move(icon)};
}

} // namespace

RemoteTrayItem::RemoteTrayItem(const QDBusConnection& bus, const TrayAddress& address, Clock& clock)
    : m_remote(bus, address, itemInterface)
    , m_clock(clock)
    , m_refreshes(clock, refreshPause, [this] { return refresh(); })
{
    m_remote.subscribe({}, *this, SLOT(requestRefresh()));
    m_tasks.start(start());
}

std::optional<RemoteObject> RemoteTrayItem::menu() const
{
    if (m_properties.menuPath.isEmpty())
        return std::nullopt;
    return m_remote.sibling(m_properties.menuPath, u"com.canonical.dbusmenu"_s);
}

void RemoteTrayItem::activate(QPoint position)
{
    m_activation = m_tasks.start(sendActivation(position));
}

void RemoteTrayItem::secondaryActivate(QPoint position) const
{
    m_remote.send(u"SecondaryActivate"_s, {position.x(), position.y()});
}

void RemoteTrayItem::requestContextMenu(QPoint position) const
{
    m_remote.send(u"ContextMenu"_s, {position.x(), position.y()});
}

void RemoteTrayItem::scroll(QPoint angleDelta) const
{
    if (angleDelta.y() != 0)
        m_remote.send(u"Scroll"_s, {angleDelta.y(), u"vertical"_s});
    if (angleDelta.x() != 0)
        m_remote.send(u"Scroll"_s, {angleDelta.x(), u"horizontal"_s});
}

void RemoteTrayItem::requestRefresh()
{
    m_refreshes.request();
}

Task<> RemoteTrayItem::start()
{
    auto introspection = m_remote.introspect(); // Sent first, so that it is known when the item appears.
    requestRefresh();
    m_offersActivate = offersActivate((co_await std::move(introspection)).arguments().value(0).toString());

    for (const auto delay : retryDelays) {
        co_await m_clock.sleep(delay);
        if (m_hasAnswered)
            break;
        requestRefresh();
    }
}

Task<> RemoteTrayItem::refresh()
{
    const QDBusMessage reply = co_await m_remote.properties();
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return;
    auto [properties, icon] = co_await onWorker([reply] { return readAnswer(reply); });
    if (std::exchange(m_hasAnswered, true) && properties == m_properties && icon == m_icon)
        co_return;
    m_properties = std::move(properties);
    m_icon = std::move(icon);
    Q_EMIT changed();
}

Task<> RemoteTrayItem::sendActivation(QPoint position)
{
    const QDBusError error(co_await m_remote.call(u"Activate"_s, {position.x(), position.y()}, activationTimeout));
    if (error.type() == QDBusError::UnknownMethod)
        m_offersActivate = false;
    if (error.isValid() && error.type() != QDBusError::NoReply)
        Q_EMIT activationRefused();
}

} // namespace Pellmora

#include "moc_RemoteTrayItem.cpp"
