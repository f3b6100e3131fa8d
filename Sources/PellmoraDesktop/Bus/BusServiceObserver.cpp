#include <PellmoraDesktop/Bus/BusServiceObserver.h>

namespace Pellmora {

namespace {

constexpr auto pauseBetweenRefreshes = 200ms;

} // namespace

BusServiceObserver::BusServiceObserver(BusService service, const QStringList& interfaces, Clock& clock,
                                       std::function<Task<>()> refresh)
    : m_watcher(service.name, service.bus)
    , m_loop(clock, pauseBetweenRefreshes, std::move(refresh))
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &BusServiceObserver::refresh);
    for (const QString& interface : interfaces) {
        service.bus.connect(service.name, {}, interface, {}, this, SLOT(refresh()));
        service.bus.connect(service.name, {}, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s, {interface},
                            {}, this, SLOT(refresh()));
    }
    m_loop.request();
}

} // namespace Pellmora

#include "moc_BusServiceObserver.cpp"
