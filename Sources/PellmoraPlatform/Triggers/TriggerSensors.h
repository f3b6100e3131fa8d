#pragma once

#include <PellmoraCore/Triggers/TriggerCondition.h>
#include <PellmoraCore/Triggers/TriggerFacts.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Location/LocationService.h>
#include <PellmoraPlatform/Triggers/WiFiMonitor.h>

#include <QObject>

#include <functional>
#include <memory>

namespace Pellmora {

/// What the sensors report to.
struct TriggerSensorHooks {
    /// Receives every observation. A change that modifies nothing says that the time has jumped.
    Hook<void(const std::function<void(TriggerFacts&)>& change)> report;
};

/// Turns the state of the computer into changes of the trigger facts. Each source runs only while a condition in use
/// needs it. Battery, focus and script facts come from elsewhere.
class TriggerSensors {
public:
    using Change = std::function<void(TriggerFacts&)>;
    using Hooks = TriggerSensorHooks;

    /// Without a location manager, the system's is used.
    TriggerSensors(Clock& clock, const DesktopFacilities& desktop, Hooks hooks,
                   std::unique_ptr<LocationManaging> locationManager = nullptr);
    TriggerSensors(TriggerSensors&&) = delete;

    [[nodiscard]] WiFiMonitor& wifi() { return m_wifi; }
    [[nodiscard]] LocationService& location() { return m_location; }

    /// Switches the sources to suit the kinds of condition in use. May report at once.
    void use(const std::set<TriggerCondition::Kind>& kinds);

    /// The trigger editor wants live locations while it shows a location condition.
    [[nodiscard]] bool editorLocating() const { return m_editorLocating; }
    void setEditorLocating(bool locating);

private:
    void report(const Change& change) const { m_hooks.report(change); }
    void observeWiFi(bool on);
    void observeApplications(bool on);
    void observeTime(bool on);
    void updateLocating();
    void readApplications();

    Hooks m_hooks;
    RunningApplications& m_applications;
    UserSession& m_session;
    WiFiMonitor m_wifi;
    LocationService m_location;
    std::set<TriggerCondition::Kind> m_kinds;
    bool m_editorLocating = false;
    bool m_locating = false;

    // The receivers of the connections: dropping one ends the observation.
    std::unique_ptr<QObject> m_applicationObserver;
    std::unique_ptr<QObject> m_timeObserver;
};

} // namespace Pellmora
