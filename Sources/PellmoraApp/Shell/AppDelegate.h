/*
 * Holds the parts of the program as members in order of dependency: the services feed the model,
 * the model feeds the windows and the exit questions, and the guarded quit rests on those
 * questions. C++ builds them from top to bottom and destroys them in reverse, so moving a
 * declaration can leave a part with a reference to something not yet built. Control enters through
 * `launch` and `reopen`, then comes back through signals and hooks.
 */
#pragma once

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Shell/AppWindows.h>
#include <PellmoraApp/Shell/ExitQuestions.h>
#include <PellmoraDesktop/Session/SessionLoss.h>
#include <PellmoraDesktop/Session/TerminationRequests.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Updates/UpdateController.h>

namespace Pellmora {

class InterfaceLanguageCenter;
class MainMenu;
class PaletteController;
class SessionWatch;
class StatusItemController;

/// The running program: it composes the central model with the live desktop, starts everything in order, and stops it
/// again once a quit has been granted.
class AppDelegate final : public QObject {
public:
    AppDelegate();
    ~AppDelegate() override;

    void launch();

    /// Answers a second launch.
    void reopen();

private:
    void applyLanguage();
    void installMainMenu();
    void addStatusItems();
    void startMenuBarFeatures();
    void startUpdater();
    void contactWebService();
    Task<> offerMoveToApplications();
    void recordInstalledVersion();
    void openFirstWindow();
    void quitWithoutBus();
    void endWithoutDisplay();
    void saveEditsAndStopWidgets();
    void terminate();

    TerminationRequests m_terminationRequests;
    SessionLoss m_sessionLoss;
    LiveServices m_services;
    // Needs `m_services` above it, whose dependencies it is built from.
    AppModel m_model{m_services.dependencies()};
    // Both hooks use members declared further down, so they must not be called before the whole
    // object has been constructed.
    UpdateController m_updater{m_model.clock(),
                               m_model.defaults(),
                               {.isBusy = [this] { return m_exitQuestions.isBusy(); },
                                .relaunch =
                                    [this] {
                                        // Set before the request, since a grant leads to
                                        // `terminate`, which reads it.
                                        m_relaunchesAfterQuit = true;
                                        m_quit.request();
                                    }}};
    InterfaceLanguageCenter& m_languages;
    AppWindows m_windows;
    ExitQuestions m_exitQuestions{{.layout = m_model.layout(),
                                   .movement = m_model.movement(),
                                   .sections = m_model.sections(),
                                   .admission = m_model.admission(),
                                   .preview = m_model.preview(),
                                   .windows = m_windows}};
    GuardedQuit m_quit{m_exitQuestions};
    // These four stay null until `launch` has run its steps.
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<PaletteController> m_palette;
    std::unique_ptr<SessionWatch> m_sessionWatch;
    const Instant m_launchedAt = m_model.clock().now();
    bool m_relaunchesAfterQuit = false;
    int m_exitStatus = EXIT_SUCCESS;
    // Declared last and so destroyed first, while the members that its tasks may use still exist.
    TaskScope m_tasks;
};

} // namespace Pellmora
