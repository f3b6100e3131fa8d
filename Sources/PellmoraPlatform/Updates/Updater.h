#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Updates/UpdateFeed.h>

namespace Pellmora {

class Clock;
class Defaults;
class UpdateDialogs;

/// Looks for a newer release once a day and on request, offers it, and installs it.
class Updater {
public:
    static constexpr auto feedURLKey = "PellmoraUpdateFeedURL"_L1;

    struct Delegate {
        Hook<QStringList()> allowedChannels;
        Hook<void()> stateChanged;
        Hook<void()> installed; ///< Only the relaunch is left to do.
    };

    Updater(Bundle bundle, Clock& clock, Defaults& defaults, UpdateDialogs& dialogs, Delegate delegate);

    /// False during a check, and once an update has been installed.
    [[nodiscard]] bool canCheck() const { return !m_isChecking && !m_hasInstalled; }

    /// Unlike an automatic check, this one also reports finding nothing, or failing to look.
    void checkNow();

    [[nodiscard]] bool automaticallyChecks() const;
    void setAutomaticallyChecks(bool checks);

    /// Makes the next automatic check due shortly.
    void resetCycle();

private:
    enum class Initiator { user, schedule };

    void restartSchedule();
    Task<> followSchedule();
    [[nodiscard]] bool isDue() const;

    void begin(Initiator initiator);
    Task<> check(Initiator initiator);
    Task<std::optional<UpdateItem>> findUpdate();
    Task<> install(UpdateItem item);
    [[nodiscard]] QUrl feedURL() const;
    [[nodiscard]] QString installedVersion() const;

    Bundle m_bundle;
    Clock& m_clock;
    Defaults& m_defaults;
    UpdateDialogs& m_dialogs;
    Delegate m_delegate;
    bool m_isChecking = false;
    bool m_hasInstalled = false;
    TaskHandle m_schedule;
    TaskScope m_tasks;
};

} // namespace Pellmora
