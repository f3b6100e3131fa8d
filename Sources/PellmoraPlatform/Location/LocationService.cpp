/*
 * Keeps what the owner wants apart from what the system allows and has the manager run once both
 * agree, while the manager's reports update the stored state before `onChange` is called.
 */
#include <PellmoraPlatform/Location/LocationService.h>

#include <PellmoraPlatform/Location/GeoClueLocationManager.h>

namespace Pellmora {

LocationService::LocationService(Hooks hooks, std::unique_ptr<LocationManaging> manager)
    : m_hooks(std::move(hooks))
    , m_manager(manager ? std::move(manager) : std::make_unique<GeoClueLocationManager>())
    , m_authorization(m_manager->authorization())
{
    m_manager->setReceiver(LocationManaging::Receiver{
        .authorizationChanged = [this](Authorization authorization) { authorizationChanged(authorization); },
        .located = [this](TriggerFacts::Coordinate coordinate) { locationArrived(coordinate); }});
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
    // Remembered even without permission, so that `authorizationChanged` can start the updates
    // later.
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
    // The wish for updates outlives a denial, so a later grant starts them again.
    if (authorization != Authorization::authorized)
        m_location.reset();
    else if (m_wantsUpdates)
        m_manager->startUpdates();

    m_hooks.onChange();
}

void LocationService::locationArrived(TriggerFacts::Coordinate coordinate)
{
    // A late report after `stop` must not bring back the position that was cleared there.
    if (!m_wantsUpdates || m_location == coordinate)
        return;

    m_location = coordinate;
    m_hooks.onChange();
}

} // namespace Pellmora
