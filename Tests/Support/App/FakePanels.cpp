/*
 * Stands in for the application's panels and windows, so tests can see what the model's actions
 * and the shell's commands asked for. Callbacks write to plain counters and fields in place of
 * opening anything, and read their answers from fields a test can change at any time. The
 * callbacks hold `this`, so the fakes must stay where they are for as long as the actions or
 * commands are in use.
 */
#include <Support/App/FakePanels.h>

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora::Testing {

StatusItemActions& FakePanels::actionsOver(AppModel& model)
{
    const AppDependencies& world = model.dependencies();
    // The lambda below captures the clock this refers to, not the local name, so it remains usable
    // after the return while the clock itself lives.
    Clock& clock = world.clock;
    return actions.emplace(
        StatusItemActions::Parts{.document = model,
                                 .sections = model.sections(),
                                 .sectionCommands = model.sectionCommands(),
                                 .admission = model.admission(),
                                 .mirror = model.mirror(),
                                 .discovery = model.discovery(),
                                 .screens = world.desktop.screens,
                                 .cursor = world.desktop.cursor,
                                 .input = world.desktop.input,
                                 .accessibility = world.menuBar.accessibility,
                                 .clock = clock},
        StatusItemActions::Hooks{
            .shownBar = [this] { return shown; },
            .presentSecondaryBar =
                [this, &clock](const SecondaryBarRequest& request) {
                    // Repeated requests are all counted, but `shown` keeps just the latest content
                    // with the time it was asked for. Dismissing clears `shown` and leaves the
                    // count.
                    ++barRequests;
                    shown = {request.content, clock.now()};
                    return std::nullopt;
                },
            .dismissSecondaryBar = [this] { shown.reset(); },
            .toggleSearchPanel = [this](const QList<MenuBarSearchCandidate>& candidates) { offered += candidates; },
            .closeSearchPanel = [] {},
        });
}

ShellCommands FakeShell::commands(bool withUpdater)
{
    // Onboarding, permissions and feedback share one counter, so opening each once gives 3.
    // Without an updater `updates` is empty, and neither the check nor its availability can be
    // asked for.
    return {
        .showSettings = [this] { ++settingsShown; },
        .showOnboarding = [this] { ++windowsShown; },
        .showPermissions = [this] { ++windowsShown; },
        .showFeedback = [this] { ++windowsShown; },
        .isSettingsVisible = [this] { return settingsVisible; },
        .updates = withUpdater
                       ? std::optional<ShellCommands::Updates>(
                             {.check = [this] { ++updateChecks; }, .canCheck = [this] { return canCheckForUpdates; }})
                       : std::nullopt,
        .quit = [this] { ++quits; },
    };
}

} // namespace Pellmora::Testing
