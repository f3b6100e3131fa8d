#pragma once

#include <PellmoraCore/Triggers/TriggerFacts.h>

#include <functional>

namespace Pellmora {

enum class LocationAuthorization { notDetermined, denied, authorized };

/// The system's source of the computer's coarse position.
class LocationManaging {
public:
    virtual ~LocationManaging() = default;

    /// The last known answer. Reading it may prompt a fresh look, whose result comes through `onAuthorizationChange`.
    [[nodiscard]] virtual LocationAuthorization authorization() = 0;
    virtual void requestAuthorization() = 0;

    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;

    std::function<void(LocationAuthorization)> onAuthorizationChange;
    std::function<void(TriggerFacts::Coordinate)> onLocation;
};

} // namespace Pellmora
