#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Updates/UpdateDialogs.h>

#include <QObject>

namespace Pellmora {

class Clock;
class Defaults;
class Updater;

/// Software updates as the settings and menus see them. Until it is started, and for ever in a build without a feed and
/// a key, everything reads false and does nothing.
class UpdateController final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        /// While this holds, the relaunch after an update waits.
        Hook<bool()> isBusy;
        /// Ends this process and starts the new version.
        Hook<void()> relaunch;
    };

    UpdateController(Clock& clock, Defaults& defaults, Hooks hooks, Bundle bundle = Bundle::main(),
                     std::unique_ptr<UpdateDialogs> dialogs = std::make_unique<UpdateAlerts>());
    ~UpdateController() override;

    [[nodiscard]] static bool isConfigured(const Bundle& bundle = Bundle::main());

    void start();
    [[nodiscard]] bool isAvailable() const { return m_updater != nullptr; }

    [[nodiscard]] bool canCheckForUpdates() const;
    void checkForUpdates();

    [[nodiscard]] bool automaticallyChecks() const;
    void setAutomaticallyChecks(bool checks);

    [[nodiscard]] bool receivesBeta() const;
    void setReceivesBeta(bool receives);

Q_SIGNALS:
    void changed();

private:
    Task<> relaunchWhenIdle();

    Clock& m_clock;
    Defaults& m_defaults;
    Hooks m_hooks;
    Bundle m_bundle;
    std::unique_ptr<UpdateDialogs> m_dialogs;
    std::unique_ptr<Updater> m_updater;
    TaskHandle m_busyPoll;
    TaskScope m_tasks;
};

} // namespace Pellmora
