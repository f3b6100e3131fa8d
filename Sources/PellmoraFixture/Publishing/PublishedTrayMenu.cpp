/*
 * Serves a com.canonical.dbusmenu menu from a flat map of entries, whose lists of child ids make
 * up the tree. The object is on the bus from its construction. add() and set() change only the
 * map; announce() then raises the revision and tells the hosts, which fetch the tree with
 * GetLayout. handleMessage() answers that through layout() and reports a host's events as
 * happened().
 */
#include <PellmoraFixture/Publishing/PublishedTrayMenu.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

constexpr auto menuInterface = "com.canonical.dbusmenu"_L1;

/// The bus drops a connection that sends a message nested much deeper.
constexpr int deepestLayout = 18;

} // namespace

PublishedTrayMenu::PublishedTrayMenu(const QString& path)
    : m_path(path)
{
    QDBusConnection::sessionBus().registerVirtualObject(m_path, this);
}

QVariant PublishedTrayMenu::value(int id, const QString& property) const
{
    return m_entries.value(id).properties.value(property);
}

int PublishedTrayMenu::add(const QVariantMap& properties, int parent)
{
    // The map is sorted, so this is one more than the greatest id: the first entry gets 1.
    // lastKey() needs a map that isn't empty, which the root entry ensures.
    const int id = m_entries.lastKey() + 1;
    m_entries.insert(id, {.properties = properties, .children = {}});
    m_entries[parent].children.append(id);
    set(parent, u"children-display"_s, u"submenu"_s);
    return id;
}

void PublishedTrayMenu::set(int id, const QString& property, const QVariant& value)
{
    m_entries[id].properties.insert(property, value);
}

void PublishedTrayMenu::announce()
{
    auto message = QDBusMessage::createSignal(m_path, menuInterface, u"LayoutUpdated"_s);
    // The revision goes up before it is sent, so that the next GetLayout reply bears the number
    // announced here.
    QDBusConnection::sessionBus().send(message << ++m_revision << root);
}

QString PublishedTrayMenu::introspect(const QString&) const
{
    return uR"(<interface name="com.canonical.dbusmenu"/>)"_s;
}

bool PublishedTrayMenu::handleMessage(const QDBusMessage& message, const QDBusConnection& bus)
{
    const QVariantList arguments = message.arguments();
    const int id = arguments.value(0).toInt();
    if (message.member() == u"GetLayout") {
        const int depth = arguments.value(1).toInt();
        // A negative depth asks for the whole tree. Thus -1 and 30 both become 18, while 1 stays
        // 1.
        return bus.send(message.createReply(
            QVariantList{m_revision, layout(id, depth < 0 ? deepestLayout : std::min(depth, deepestLayout))}));
    }
    // False tells the host that the layout it has needs no update before it is shown.
    if (message.member() == u"AboutToShow")
        return bus.send(message.createReply(false));
    if (message.member() == u"Event") {
        // The reply goes first, so that a slow receiver of happened() doesn't keep the host
        // waiting.
        bus.send(message.createReply());
        Q_EMIT happened(id, arguments.value(1).toString());
        return true;
    }
    return false;
}

QVariant PublishedTrayMenu::layout(int id, int depth) const
{
    const Entry entry = m_entries.value(id);
    QVariantList children;
    // At depth 0 an entry comes without its children, so a depth of 1 from the root gives the root
    // and its direct entries.
    if (depth > 0) {
        for (const int child : entry.children)
            children.append(layout(child, depth - 1));
    }

    QDBusArgument node;
    node.beginStructure();
    // The signature is (ia{sv}av): each child is a node of the same form inside a variant, which
    // lets the structure nest.
    node << id << entry.properties << children;
    node.endStructure();
    return QVariant::fromValue(node);
}

} // namespace Pellmora

#include "moc_PublishedTrayMenu.cpp"
