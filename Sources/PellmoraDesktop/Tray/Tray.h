#pragma once

#include <PellmoraDesktop/Tray/HostedTrayItem.h>
#include <PellmoraDesktop/Tray/StatusNotifierHost.h>

#include <map>

namespace Pellmora {

/// Keeps the tray items of the session's programs on the menu bar, and their owners among the running applications,
/// for as long as it lives.
class Tray : public QObject {
public:
    Tray(const QDBusConnection& bus, TrayDependencies dependencies);

    [[nodiscard]] const TrayRegistry& registry() const { return m_registry; }

private:
    TrayRegistry m_registry;
    StatusNotifierHost m_host;
    std::map<QString, HostedTrayItem> m_items; // By address.
};

} // namespace Pellmora
