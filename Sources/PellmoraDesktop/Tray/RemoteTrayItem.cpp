#include <PellmoraDesktop/Tray/RemoteTrayItem.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QDBusError>
#include <QHash>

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

/// What each signal of an item says has changed. Any other signal may have changed anything.
std::optional<QStringList> propertiesNamedBy(const QString& signal)
{
    static const QHash<QString, QStringList> named{
        {u"NewTitle"_s, {u"Title"_s}},
        {u"NewIcon"_s, {u"IconName"_s, u"IconPixmap"_s}},
        {u"NewAttentionIcon"_s, {u"AttentionIconName"_s, u"AttentionIconPixmap"_s}},
        // The status decides which icon is shown, and programs give the attention icon along with it.
        {u"NewStatus"_s, {u"Status"_s, u"AttentionIconName"_s, u"AttentionIconPixmap"_s}},
        {u"NewToolTip"_s, {u"ToolTip"_s}},
        {u"NewMenu"_s, {u"Menu"_s}},
        {u"NewIconThemePath"_s, {u"IconThemePath"_s}},
        {u"NewOverlayIcon"_s, {}}, // The bar shows no overlay.
    };
    const auto found = named.constFind(signal);
    return found == named.cend() ? std::nullopt : std::optional(*found);
}

/// The item has no such property, or no longer has it.
bool isAbsent(const QDBusMessage& reply)
{
    const auto error = QDBusError(reply).type();
    return error == QDBusError::UnknownProperty || error == QDBusError::InvalidArgs;
}

struct Answer {
    QVariantMap unpacked;
    TrayItemProperties properties;
    TrayIcon icon;
};

/// Whether the icon stays as it was read when only this property changes. A change of the icon or the status is read
/// with everything, since the icon comes of several properties.
bool leavesIcon(const QString& name)
{
    return !name.contains(u"Icon") && name != u"Status";
}

/// What is kept of an answer to read the next change of a property that leaves the icon: all but the pictures.
QVariantMap withoutPictures(QVariantMap unpacked)
{
    unpacked.removeIf([](QVariantMap::iterator property) { return property.key().endsWith(u"Pixmap"); });
    if (const auto toolTip = unpacked.find(u"ToolTip"_s); toolTip != unpacked.end()) {
        QVariantList fields = toolTip->toList();
        if (fields.size() > 1)
            fields[1] = QVariantList();
        *toolTip = fields;
    }
    return unpacked;
}

/// `icon` is the icon already read, when it still holds.
Answer readAnswer(const QVariantMap& unpacked, std::optional<TrayIcon> icon)
{
    auto properties = TrayItemProperties::parse(unpacked);
    if (!icon)
        icon = TrayIcon::load(properties.icon);
    properties.icon = {};
    return {withoutPictures(unpacked), std::move(properties), std::move(*icon)};
}

/// `changes` as `RemoteTrayItem::fetch` gives them.
QVariantMap withChanges(QVariantMap unpacked, const QVariantMap& changes)
{
    for (const auto& [name, value] : changes.asKeyValueRange()) {
        if (value.isValid())
            unpacked.insert(name, BusValue::unpack(value));
        else
            unpacked.remove(name);
    }
    return unpacked;
}

} // namespace

RemoteTrayItem::RemoteTrayItem(const QDBusConnection& bus, const TrayAddress& address, Clock& clock)
    : m_remote(bus, address, itemInterface)
    , m_clock(clock)
    , m_refreshes(clock, refreshPause, [this] { return refresh(); })
{
    m_remote.subscribe({}, *this, SLOT(hear(QDBusMessage)));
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

void RemoteTrayItem::hear(const QDBusMessage& signal)
{
    const std::optional<QStringList> names = propertiesNamedBy(signal.member());
    if (!names) {
        requestEverything();
    } else if (!names->isEmpty()) {
        m_wanted.unite(QSet(names->begin(), names->end()));
        m_refreshes.request();
    }
}

void RemoteTrayItem::requestEverything()
{
    m_wantsEverything = true;
    m_refreshes.request();
}

Task<> RemoteTrayItem::start()
{
    auto introspection = m_remote.introspect(); // Sent first, so that it is known when the item appears.
    requestEverything();
    m_offersActivate = offersActivate((co_await std::move(introspection)).arguments().value(0).toString());

    for (const auto delay : retryDelays) {
        co_await m_clock.sleep(delay);
        if (m_hasAnswered)
            break;
        requestEverything();
    }
}

Task<> RemoteTrayItem::refresh()
{
    // Until the item has answered once, there is nothing to read a change with. A call costs more than the
    // properties it brings, so two or more are fetched all together.
    const bool everything = std::exchange(m_wantsEverything, false) || !m_hasAnswered;
    const QSet<QString> names = std::exchange(m_wanted, {});

    std::optional<QVariantMap> changes;
    if (!everything && names.size() == 1 && leavesIcon(*names.begin()))
        changes = co_await fetch(*names.begin());
    QDBusMessage whole;
    if (!changes) {
        whole = co_await m_remote.properties();
        if (whole.type() != QDBusMessage::ReplyMessage)
            co_return;
    }
    const std::optional<TrayIcon> icon = changes ? std::optional(m_icon) : std::nullopt;
    Answer answer = co_await onWorker([previous = m_answer, whole, changes = std::move(changes), icon] {
        return readAnswer(
            changes ? withChanges(previous, *changes) : BusValue::unpack(whole.arguments().value(0)).toMap(), icon);
    });

    m_answer = std::move(answer.unpacked);
    if (std::exchange(m_hasAnswered, true) && answer.properties == m_properties && answer.icon == m_icon)
        co_return;
    m_properties = std::move(answer.properties);
    m_icon = std::move(answer.icon);
    Q_EMIT changed();
}

Task<std::optional<QVariantMap>> RemoteTrayItem::fetch(QString name) const
{
    const QDBusMessage reply = co_await m_remote.property(name);
    if (reply.type() == QDBusMessage::ReplyMessage)
        co_return QVariantMap{{name, reply.arguments().value(0)}};
    if (isAbsent(reply))
        co_return QVariantMap{{name, QVariant()}};
    co_return std::nullopt;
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
