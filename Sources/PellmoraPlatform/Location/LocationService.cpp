#include <PellmoraPlatform/Location/LocationService.h>

#include <PellmoraPlatform/Location/GeoClueLocationManager.h>

namespace Pellmora {

LocationService::LocationService()
    : LocationService(std::make_unique<GeoClueLocationManager>())
{
}

LocationService::LocationService(std::unique_ptr<LocationManaging> manager)
    : m_manager(std::move(manager))
    , m_authorization(m_manager->authorization())
{
    m_manager->onAuthorizationChange = [this](Authorization authorization) { authorizationChanged(authorization); };
    m_manager->onLocation = [this](TriggerFacts::Coordinate coordinate) { locationArrived(coordinate); };
}

void LocationService::requestAuthorization()
{
    if (m_authorization == Authorization::notDetermined)
        m_manager->requestAuthorization();
}

void LocationService::refreshAuthorization()
{
    m_authorization = m_manager->authorization();
}

void LocationService::start()
{
    m_wantsUpdates = true;
    if (m_authorization == Authorization::authorized)
        m_manager->startUpdates();
}

void LocationService::stop()
{
    m_wantsUpdates = false;
    m_manager->stopUpdates();
    m_location.reset();
}

void LocationService::authorizationChanged(Authorization authorization)
{
    m_authorization = authorization;
    if (authorization != Authorization::authorized)
        m_location.reset();
    else if (m_wantsUpdates)
        m_manager->startUpdates();

    if (onChange)
        onChange();
}

void LocationService::locationArrived(TriggerFacts::Coordinate coordinate)
{
    if (!m_wantsUpdates || m_location == coordinate)
        return;

    m_location = coordinate;
    if (onChange)
        onChange();
}

} // namespace Pellmora
