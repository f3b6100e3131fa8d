#pragma once

#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/StatusItem/StatusItemMenu.h>

#include <optional>

namespace Pellmora {

class AppModel;

namespace Testing {

/// Stands in for the secondary bar's and the search's panels: it remembers what they were asked to show.
struct FakePanels {
    /// Our icon's actions over the parts of a started hub, with these panels in the place of the real ones.
    StatusItemActions& actionsOver(AppModel& model);

    std::optional<StatusItemActions::ShownBar> shown;
    int barRequests = 0;
    QList<MenuBarSearchCandidate> offered;
    std::optional<StatusItemActions> actions;
};

/// Stands in for the shell of our icon: it opens no window, and counts what it was asked for.
struct FakeShell {
    /// With an updater, whose check is offered while `canCheckForUpdates`.
    [[nodiscard]] ShellCommands commands(bool withUpdater = false);

    int settingsShown = 0;
    int windowsShown = 0; ///< Other than the settings.
    int updateChecks = 0;
    bool settingsVisible = false;
    bool canCheckForUpdates = true;
    int quits = 0;
};

} // namespace Testing
} // namespace Pellmora
