#pragma once

#include <PellmoraPlatform/Location/LocationManaging.h>

#include <memory>
#include <optional>

namespace Pellmora {

/// Keeps the location authorization and, while its owner wants updates, the computer's coarse position.
class LocationService {
public:
    using Authorization = LocationAuthorization;

    /// On the system's own location service.
    LocationService();
    explicit LocationService(std::unique_ptr<LocationManaging> manager);
    LocationService(LocationService&&) = delete;

    [[nodiscard]] Authorization authorization() const { return m_authorization; }
    [[nodiscard]] std::optional<TriggerFacts::Coordinate> location() const { return m_location; }

    /// Asks for permission, unless that has been settled already.
    void requestAuthorization();
    void refreshAuthorization();

    /// Without permission, updates begin when it arrives.
    void start();
    void stop();

    /// Called when the system reports a new authorization or position, never for the owner's own calls.
    std::function<void()> onChange;

private:
    void authorizationChanged(Authorization authorization);
    void locationArrived(TriggerFacts::Coordinate coordinate);

    std::unique_ptr<LocationManaging> m_manager;
    Authorization m_authorization;
    std::optional<TriggerFacts::Coordinate> m_location;
    bool m_wantsUpdates = false;
};

} // namespace Pellmora
