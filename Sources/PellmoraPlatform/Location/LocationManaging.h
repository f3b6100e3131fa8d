#pragma once

#include <PellmoraCore/Triggers/TriggerFacts.h>
#include <PellmoraFoundation/Hook.h>

#include <optional>

namespace Pellmora {

enum class LocationAuthorization { notDetermined, denied, authorized };

/// The system's source of the computer's coarse position.
class LocationManaging {
public:
    /// Who hears what the system reports.
    struct Receiver {
        Hook<void(LocationAuthorization)> authorizationChanged;
        Hook<void(TriggerFacts::Coordinate)> located;
    };

    virtual ~LocationManaging() = default;

    /// Replaces whoever hears the reports. Without one, they are dropped.
    void setReceiver(std::optional<Receiver> receiver) { m_receiver = std::move(receiver); }

    /// The last known answer. Reading it may prompt a fresh look, whose result comes through `authorizationChanged`.
    [[nodiscard]] virtual LocationAuthorization authorization() = 0;
    virtual void requestAuthorization() = 0;

    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;

protected:
    void reportAuthorization(LocationAuthorization authorization) const
    {
        if (m_receiver)
            m_receiver->authorizationChanged(authorization);
    }
    void reportLocation(TriggerFacts::Coordinate coordinate) const
    {
        if (m_receiver)
            m_receiver->located(coordinate);
    }

private:
    std::optional<Receiver> m_receiver;
};

} // namespace Pellmora
