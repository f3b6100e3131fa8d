#pragma once

#include <PellmoraApp/About/DeveloperToolsPresenter.h>
#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Identity/Bundle.h>

namespace Pellmora {

class AppReset;
class Clock;
class Defaults;
class DiscoveryModel;
class Launcher;
class SettingsTransfer;
class UpdateController;
class WindowRequests;

/// Presents `AboutPage`: the version, the updates, and everything that is done to the installation as a whole.
class AboutPresenter final : public PagePresenter {
    Q_OBJECT
    Q_PROPERTY(Pellmora::Presenter* developerTools READ developerTools CONSTANT)

public:
    /// The developer tools are shown in a build whose information has any text for this key.
    static constexpr auto developerToolsKey = "PellmoraDeveloperTools"_L1;

    /// What the page shows and does. The developer tools are built only in a build that shows them.
    struct Parts {
        Bundle bundle;
        UpdateController* updates; ///< Only in a build that can update itself.
        const DiscoveryModel& discovery;
        WindowRequests& windowRequests;
        SettingsTransfer& settingsTransfer;
        AppReset& reset;
        Clock& clock;
        Defaults& defaults;
        Launcher& launcher;
        const QString& supportFolder;
        DeveloperToolsPresenter::Parts developerTools;
    };
    struct Hooks {
        Hook<void()> reloadConfiguration;
    };

    AboutPresenter(AppDocument& document, Parts parts, Hooks hooks);

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] Presenter* developerTools() const { return m_developerTools.get(); }

    Q_INVOKABLE void openReleaseNotes();
    Q_INVOKABLE void dismissReleaseNotice();

    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void setAutomaticallyChecks(bool checks);
    Q_INVOKABLE void setReceivesBeta(bool receives);

    Q_INVOKABLE void rerunOnboarding();
    Q_INVOKABLE void sendFeedback();
    Q_INVOKABLE void openConfigurationFolder();
    Q_INVOKABLE void reloadConfiguration();
    Q_INVOKABLE void exportSettings(const QString& path);
    Q_INVOKABLE void importSettings(const QString& path);

    /// Quits, unless something could not be undone: then the page asks first.
    Q_INVOKABLE void removeAll();
    Q_INVOKABLE void dismissRemovalFailures();
    Q_INVOKABLE void quit();

private:
    [[nodiscard]] QString releaseNotice() const;
    [[nodiscard]] QString removalReport() const;
    Task<> removeAllAndQuit();

    Parts m_parts;
    Hooks m_hooks;
    const Bundle m_bundle;
    UpdateController* const m_updates;
    std::unique_ptr<DeveloperToolsPresenter> m_developerTools;
    bool m_removing = false;
    QStringList m_removalFailures;
    TaskScope m_tasks;
};

} // namespace Pellmora
