#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Location/LocationManaging.h>

#include <memory>
#include <optional>

namespace Pellmora {

/// Keeps the location authorization and, while its owner wants updates, the computer's coarse position.
class LocationService {
public:
    using Authorization = LocationAuthorization;

    struct Hooks {
        /// The system has reported a new authorization or position. Never called for the owner's own calls.
        Hook<void()> onChange;
    };

    /// Without a manager, on the system's own location service.
    explicit LocationService(Hooks hooks, std::unique_ptr<LocationManaging> manager = nullptr);
    LocationService(LocationService&&) = delete;

    [[nodiscard]] Authorization authorization() const { return m_authorization; }
    [[nodiscard]] std::optional<TriggerFacts::Coordinate> location() const { return m_location; }

    /// Asks for permission, unless that has been settled already.
    void requestAuthorization();
    void refreshAuthorization();

    /// Without permission, updates begin when it arrives.
    void start();
    void stop();

private:
    void authorizationChanged(Authorization authorization);
    void locationArrived(TriggerFacts::Coordinate coordinate);

    Hooks m_hooks;
    std::unique_ptr<LocationManaging> m_manager;
    Authorization m_authorization;
    std::optional<TriggerFacts::Coordinate> m_location;
    bool m_wantsUpdates = false;
};

} // namespace Pellmora
