#include <PellmoraDesktop/Tray/Tray.h>

#include <PellmoraDesktop/Bus/BusLimits.h>

namespace Pellmora {

Tray::Tray(const QDBusConnection& bus, TrayDependencies dependencies)
    : m_registry(bus)
    , m_host(bus, m_registry)
{
    BusLimits::admitLargeMessages(bus); // A tray program's icon may be as large as the bus lets through.
    connect(&m_registry, &TrayRegistry::added, this, [this, bus, dependencies](const TrayRegistration& item) {
        m_items.try_emplace(item.address.toString(), bus, item, dependencies);
    });
    connect(&m_registry, &TrayRegistry::removed, this,
            [this](const TrayRegistration& item) { m_items.erase(item.address.toString()); });
}

} // namespace Pellmora
