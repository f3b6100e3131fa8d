#include <PellmoraDesktop/Bus/BusLimits.h>

#include <dbus/dbus.h>

namespace Pellmora::BusLimits {

void admitLargeMessages(const QDBusConnection& bus)
{
    if (auto* connection = static_cast<DBusConnection*>(bus.internalPointer()))
        dbus_connection_set_max_received_size(connection, receivedBytes);
}

} // namespace Pellmora::BusLimits
