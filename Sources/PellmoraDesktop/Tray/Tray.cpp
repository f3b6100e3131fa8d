#include <PellmoraDesktop/Tray/Tray.h>

namespace Pellmora {

Tray::Tray(HostedTrayItem::Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_registry(m_dependencies.bus)
    , m_host(m_dependencies.bus, m_registry)
{
    connect(&m_registry, &TrayRegistry::added, this, [this](const TrayRegistration& item) {
        m_items.try_emplace(item.address.toString(), item, m_dependencies);
    });
    connect(&m_registry, &TrayRegistry::removed, this,
            [this](const TrayRegistration& item) { m_items.erase(item.address.toString()); });
}

} // namespace Pellmora
