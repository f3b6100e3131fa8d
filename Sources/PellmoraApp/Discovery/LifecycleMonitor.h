#pragma once

#include <PellmoraApp/Discovery/PermissionCapabilities.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QSet>

namespace Pellmora {

struct LifecycleSnapshot {
    PermissionCapabilities permissions{};
    QSet<QString> runningInstances{}; ///< One key for each launch of an application.
    bool sessionAvailable = false;

    bool operator==(const LifecycleSnapshot&) const = default;
};

/// Polls the permissions, the running applications and the user's session, and reports what differs from the last
/// reading: first the session, then the permissions, then the environment.
class LifecycleMonitor {
public:
    struct Callbacks {
        Hook<LifecycleSnapshot()> snapshot;
        Hook<void(bool available)> sessionChanged;
        /// `changed` is false for the first reading.
        Hook<void(PermissionCapabilities, bool changed)> permissionsChanged;
        /// The reason is translated.
        Hook<void(const QString& reason)> environmentChanged;
    };

    LifecycleMonitor(Clock& clock, Duration interval, Callbacks callbacks);

    [[nodiscard]] bool running() const { return m_running; }
    /// Takes the first reading at once. That one is never a change of the environment.
    void start();
    void stop();

    [[nodiscard]] double pace() const { return m_pace; }
    /// Stretches the interval; never by less than 1.
    void setPace(double pace);

    /// Takes a reading now and reports `reason`, translated, whether or not anything differs. Only while running.
    void checkNow(const QString& reason);

private:
    void schedule();
    Task<> pollRepeatedly();
    void poll();
    /// Reports the session and the permissions, and gives the reading that this one replaces.
    std::optional<LifecycleSnapshot> publishState(const LifecycleSnapshot& reading);

    Clock& m_clock;
    Duration m_interval;
    Callbacks m_callbacks;
    double m_pace = 1;
    bool m_running = false;
    std::optional<LifecycleSnapshot> m_previous;
    TaskHandle m_polling;
    TaskScope m_tasks;
};

} // namespace Pellmora
