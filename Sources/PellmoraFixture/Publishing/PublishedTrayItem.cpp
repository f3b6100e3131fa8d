/*
 * Serves a StatusNotifierItem on the session bus from a map of properties. publish() puts the
 * object on the bus and registers it with the watcher, and a change of the watcher's owner
 * registers it again. Incoming messages reach handleMessage(), which answers property reads from
 * the map and passes calls of the item's own interface on as called(). Changing a property alters
 * only the map, so hosts learn of it from a signal sent with announce() or when they next read.
 */
#include <PellmoraFixture/Publishing/PublishedTrayItem.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Pellmora {

// The order of the fields gives the signature (iiay) that the protocol has for an icon, so it must
// not change.
static QDBusArgument& operator<<(QDBusArgument& argument, const PublishedTrayItem::Pixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

/// Qt wants both directions of a type, though nothing here reads one.
static const QDBusArgument& operator>>(const QDBusArgument& argument, PublishedTrayItem::Pixmap&)
{
    return argument; // NOLINT(bugprone-return-const-ref-from-parameter): Qt's form of a stream operator.
}

namespace {

constexpr auto itemInterface = "org.kde.StatusNotifierItem"_L1;
constexpr auto watcherName = "org.kde.StatusNotifierWatcher"_L1;

} // namespace

PublishedTrayItem::PublishedTrayItem(const QString& path, const QString& id, const QString& title,
                                     const QString& menuPath)
    : m_path(path)
    , m_properties{{u"Id"_s, id},
                   {u"Title"_s, title},
                   {u"Category"_s, u"ApplicationStatus"_s},
                   {u"Status"_s, u"Active"_s},
                   {u"ItemIsMenu"_s, false},
                   {u"Menu"_s, QVariant::fromValue(QDBusObjectPath(menuPath))}}
    , m_watcherName(watcherName, QDBusConnection::sessionBus())
{
    // QtDBus can send these types only once they are registered. toolTip() depends on it at once,
    // since even an empty list needs its signature, so an item has to be constructed before that
    // static method is called.
    qDBusRegisterMetaType<Pixmap>();
    qDBusRegisterMetaType<QList<Pixmap>>();
}

void PublishedTrayItem::publish()
{
    // The object goes on the bus before the registration, so that a watcher that reads it at once
    // finds it.
    QDBusConnection::sessionBus().registerVirtualObject(m_path, this);
    // This fires also when the watcher goes away. The registration then fails with ServiceUnknown,
    // which is ignored.
    connect(&m_watcherName, &QDBusServiceWatcher::serviceOwnerChanged, this, &PublishedTrayItem::registerWithWatcher);
    registerWithWatcher();
}

void PublishedTrayItem::announce(const QString& signal, const QVariantList& arguments) const
{
    auto message = QDBusMessage::createSignal(m_path, itemInterface, signal);
    message.setArguments(arguments);
    QDBusConnection::sessionBus().send(message);
}

QVariant PublishedTrayItem::pixmaps(const QList<QImage>& images)
{
    QList<Pixmap> pixmaps;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray pixels(image.sizeInBytes(), Qt::Uninitialized);
        // ARGB32 holds a pixel as a number in the machine's byte order, while the bus wants the
        // bytes A, R, G, B. Opaque red, 0xFFFF0000, lies in a little-endian memory as 00 00 FF FF
        // and goes out as FF FF 00 00. The count is in numbers: the 4096 bytes of a 32 by 32 image
        // are 1024.
        qToBigEndian<quint32>(image.constBits(), pixels.size() / 4, pixels.data());
        pixmaps.append({.width = image.width(), .height = image.height(), .pixels = pixels});
    }
    return QVariant::fromValue(pixmaps);
}

QVariant PublishedTrayItem::toolTip(const QString& heading, const QString& description)
{
    QDBusArgument argument;
    argument.beginStructure();
    // The fields are icon name, icon pixmaps, title and text. The two for the icon stay empty but
    // can't be left out, as the structure has a fixed signature.
    argument << QString() << QList<Pixmap>() << heading << description;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

QString PublishedTrayItem::introspect(const QString&) const
{
    return uR"(<interface name="org.kde.StatusNotifierItem">
  <method name="Activate"><arg type="i"/><arg type="i"/></method>
  <method name="SecondaryActivate"><arg type="i"/><arg type="i"/></method>
  <method name="ContextMenu"><arg type="i"/><arg type="i"/></method>
  <method name="Scroll"><arg type="i"/><arg type="s"/></method>
</interface>)"_s;
}

bool PublishedTrayItem::handleMessage(const QDBusMessage& message, const QDBusConnection& bus)
{
    if (message.interface() == itemInterface) {
        // Directly connected receivers run before the reply goes out, so the host's call is still
        // open while they work.
        Q_EMIT called(message.member(), message.arguments());
        return bus.send(message.createReply());
    }
    if (message.member() == u"GetAll")
        return bus.send(message.createReply(m_properties));
    if (message.member() == u"Get") {
        // The arguments are an interface and a property name, of which only the second is used. An
        // unknown name gives an invalid value and so an error; a known one is wrapped, because the
        // reply to Get is a variant.
        const QVariant value = m_properties.value(message.arguments().value(1).toString());
        return bus.send(value.isValid() ? message.createReply(QVariant::fromValue(QDBusVariant(value)))
                                        : message.createErrorReply(QDBusError::UnknownProperty, {}));
    }
    // Leaves the message to QtDBus, which answers a call that it can't serve either with an error.
    return false;
}

void PublishedTrayItem::registerWithWatcher()
{
    auto message = QDBusMessage::createMethodCall(watcherName, u"/StatusNotifierWatcher"_s, watcherName,
                                                  u"RegisterStatusNotifierItem"_s);
    // The call is not waited for, as blocking here would keep this thread from answering a watcher
    // that reads the item before it replies.
    auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message << m_path), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        // No watcher yet is no refusal: the next one is registered with when it comes.
        if (call->isError() && call->error().type() != QDBusError::ServiceUnknown)
            Q_EMIT refused(call->error().message());
    });
}

} // namespace Pellmora

#include "moc_PublishedTrayItem.cpp"
