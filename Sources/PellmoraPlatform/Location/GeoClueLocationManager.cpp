/*
 * Finds the computer's coarse position through Qt's GeoClue source, and works out an authorization
 * from whether the service is present on the system bus. The lookup runs as a task, so its answer
 * arrives through the receiver. Positions pass a distance filter first, and a refusal outweighs
 * the lookup until updates are stopped.
 */
#include <PellmoraPlatform/Location/GeoClueLocationManager.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>

#include <QGeoPositionInfoSource>

namespace Pellmora {
namespace {

constexpr auto service = "org.freedesktop.GeoClue2"_L1;
constexpr double distanceFilterInMetres = 100;

/// Running, or there to be started. Asking does not start it.
Task<bool> serviceIsInstalled()
{
    const RemoteObject bus = RemoteObject::daemon(QDBusConnection::systemBus());
    // Either list is enough: a service that can be started need not be running, and a running one
    // need not be activatable.
    for (const auto list : {"ListActivatableNames"_L1, "ListNames"_L1}) {
        if ((co_await bus.call(list)).arguments().value(0).toStringList().contains(service))
            co_return true;
    }
    co_return false;
}

} // namespace

GeoClueLocationManager::GeoClueLocationManager() = default;
GeoClueLocationManager::~GeoClueLocationManager() = default;

LocationAuthorization GeoClueLocationManager::authorization()
{
    requestAuthorization();
    return m_authorization;
}

void GeoClueLocationManager::requestAuthorization()
{
    if (!m_lookup.isRunning())
        m_lookup = m_tasks.start(lookForService());
}

void GeoClueLocationManager::startUpdates()
{
    // Created once and kept across stops, so the signals are connected a single time. After a
    // failed creation the next start tries again.
    if (!m_source) {
        m_source.reset(QGeoPositionInfoSource::createSource(
            u"geoclue2"_s, {{u"desktopId"_s, ProductIdentifiers::application}}, nullptr));
        if (!m_source)
            return refuse();
        m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated,
                         [this](const QGeoPositionInfo& position) { moveTo(position.coordinate()); });
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, [this](auto error) {
            if (error == QGeoPositionInfoSource::AccessError)
                refuse();
        });
    }
    m_source->startUpdates();
}

void GeoClueLocationManager::stopUpdates()
{
    if (m_source)
        m_source->stopUpdates();
    // Forgotten so that the first position after a restart is reported, however near it is.
    m_reported = {};
    m_wasRefused = false;
}

Task<> GeoClueLocationManager::lookForService()
{
    // The refusal flag is read after the wait, so a refusal that comes in meanwhile still counts.
    const bool isUsable = co_await serviceIsInstalled() && !m_wasRefused;
    setAuthorization(isUsable ? LocationAuthorization::authorized : LocationAuthorization::denied);
}

void GeoClueLocationManager::setAuthorization(LocationAuthorization authorization)
{
    if (std::exchange(m_authorization, authorization) != authorization)
        reportAuthorization(authorization);
}

void GeoClueLocationManager::refuse()
{
    m_wasRefused = true;
    m_reported = {};
    setAuthorization(LocationAuthorization::denied);
}

void GeoClueLocationManager::moveTo(const QGeoCoordinate& coordinate)
{
    // Measured from the last reported position, not the last received: of two moves of 60 metres
    // straight on, the first is dropped and the second, at 120, is reported.
    if (!coordinate.isValid() || (m_reported.isValid() && m_reported.distanceTo(coordinate) < distanceFilterInMetres))
        return;
    m_reported = coordinate;
    reportLocation({.latitude = coordinate.latitude(), .longitude = coordinate.longitude()});
}

} // namespace Pellmora
