/*
 * Gathers Wi-Fi, location, application and time changes into one `report` hook, as functions that
 * edit the facts. `use` compares the new kinds of condition with the previous ones and switches
 * just the sources whose need has changed. Switching off a source that has facts also reports a
 * change that clears them, so that no stale value can satisfy a condition.
 */
#include <PellmoraPlatform/Triggers/TriggerSensors.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Session/UserSession.h>
#include <PellmoraDesktop/Session/WallClockWatcher.h>

namespace Pellmora {

using Kind = TriggerCondition::Kind;

TriggerSensors::TriggerSensors(Clock& clock, const DesktopFacilities& desktop, Hooks hooks,
                               std::unique_ptr<LocationManaging> locationManager)
    : m_hooks(std::move(hooks))
    , m_applications(desktop.applications)
    , m_session(desktop.session)
    , m_wifi(clock, QDBusConnection::systemBus(),
             {.onChange = [this] { report([this](TriggerFacts& facts) { facts.wifi = m_wifi.reading(); }); }})
    , m_location({.onChange =
                      [this] {
                          report([this](TriggerFacts& facts) { facts.location = m_location.location(); });
                          // The network is read again whenever the location changes. This does
                          // nothing while the Wi-Fi monitor is stopped.
                          m_wifi.refresh();
                      }},
                 std::move(locationManager))
{
}

void TriggerSensors::use(const std::set<Kind>& kinds)
{
    // `m_kinds` has to be replaced before `updateLocating` reads it. Going from {wifi, time} to
    // {time, app} stops Wi-Fi, starts applications and leaves time alone.
    const auto old = std::exchange(m_kinds, kinds);
    const auto switched = [&](Kind kind) { return old.contains(kind) != kinds.contains(kind); };

    if (switched(Kind::wifi))
        observeWiFi(kinds.contains(Kind::wifi));
    updateLocating();
    if (switched(Kind::app))
        observeApplications(kinds.contains(Kind::app));
    if (switched(Kind::time))
        observeTime(kinds.contains(Kind::time));
}

void TriggerSensors::setEditorLocating(bool locating)
{
    m_editorLocating = locating;
    updateLocating();
}

void TriggerSensors::observeWiFi(bool on)
{
    if (on) {
        m_wifi.start();
        return;
    }
    m_wifi.stop();
    // `stop` forgets the reading without calling `onChange`, so the clearing has to be reported
    // here.
    report([](TriggerFacts& facts) { facts.wifi.reset(); });
}

void TriggerSensors::observeApplications(bool on)
{
    if (!on) {
        // Dropped before the facts are cleared, so that no late signal fills them again.
        m_applicationObserver.reset();
        report([](TriggerFacts& facts) {
            facts.runningApplications.clear();
            facts.frontmostApplication.reset();
        });
        return;
    }
    m_applicationObserver = std::make_unique<QObject>();
    for (const auto signal : {&RunningApplications::launched, &RunningApplications::terminated,
                              &RunningApplications::activated, &RunningApplications::deactivated})
        QObject::connect(&m_applications, signal, m_applicationObserver.get(), [this] { readApplications(); });
    // The signals tell only of later changes, so the present state is read at once.
    readApplications();
}

void TriggerSensors::observeTime(bool on)
{
    if (!on) {
        m_timeObserver.reset();
        return;
    }
    // The watcher is also the receiver of both connections, so dropping it ends them together.
    // Time leaves no fact behind that would need clearing.
    auto watcher = std::make_unique<WallClockWatcher>();
    const auto timeJumped = [this] { report([](TriggerFacts&) {}); };
    QObject::connect(watcher.get(), &WallClockWatcher::changed, watcher.get(), timeJumped);
    QObject::connect(&m_session, &UserSession::machineAwakeChanged, watcher.get(), [timeJumped](bool awake) {
        // Only waking counts as a jump; going to sleep reports nothing.
        if (awake)
            timeJumped();
    });
    m_timeObserver = std::move(watcher);
}

void TriggerSensors::updateLocating()
{
    const bool wanted = m_kinds.contains(Kind::location) || m_editorLocating;
    // Conditions and the editor share one service. If the editor opens while a location condition
    // is in use, `wanted` stays true and nothing restarts; the service stops only when neither
    // needs it.
    if (std::exchange(m_locating, wanted) == wanted)
        return;
    if (wanted) {
        m_location.start();
        return;
    }
    m_location.stop();
    report([](TriggerFacts& facts) { facts.location.reset(); });
}

void TriggerSensors::readApplications()
{
    report([this](TriggerFacts& facts) {
        // The set is rebuilt from scratch, which is how terminated applications leave it.
        facts.runningApplications.clear();
        for (const DesktopApplication& application : m_applications.all()) {
            if (application.activationPolicy == ActivationPolicy::regular)
                facts.runningApplications.insert(application.bundleIdentifier);
        }
        // Not filtered by activation policy, so this may name an application that isn't in the set
        // above.
        facts.frontmostApplication = m_applications.frontmost().transform(
            [](const DesktopApplication& application) { return application.bundleIdentifier; });
    });
}

} // namespace Pellmora
