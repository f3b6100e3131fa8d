#include <PellmoraDesktop/Tray/StatusNotifierWatcher.h>

#include <PellmoraDesktop/Tray/TrayRegistry.h>

using namespace Qt::StringLiterals;

namespace Pellmora {

StatusNotifierWatcher::StatusNotifierWatcher(TrayRegistry& registry)
    : m_registry(registry)
{
    connect(&registry, &TrayRegistry::added, this,
            [this](const TrayRegistration& item) { Q_EMIT StatusNotifierItemRegistered(item.registered.toString()); });
    connect(&registry, &TrayRegistry::removed, this, [this](const TrayRegistration& item) {
        Q_EMIT StatusNotifierItemUnregistered(item.registered.toString());
    });
}

QStringList StatusNotifierWatcher::registeredItems() const
{
    QStringList items;
    for (const TrayRegistration& item : m_registry.items())
        items.append(item.registered.toString());
    return items;
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& nameOrPath)
{
    if (const auto address = TrayAddress::parse(nameOrPath, message().service()))
        m_registry.add(*address);
    else
        sendErrorReply(QDBusError::InvalidArgs, u"An item registers with a bus name or an object path."_s);
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString&)
{
    Q_EMIT StatusNotifierHostRegistered();
}

} // namespace Pellmora

#include "moc_StatusNotifierWatcher.cpp"
