#include <PellmoraApp/Shell/StatusItemParts.h>

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>

namespace Pellmora {

StatusItemMenu::Parts StatusItemParts::menu(AppModel& model, StatusItemActions& actions)
{
    return {.document = model,
            .actions = actions,
            .sections = model.sections(),
            .sectionCommands = model.sectionCommands(),
            .reveal = model.reveal(),
            .layout = model.layout(),
            .movement = model.movement(),
            .discovery = model.discovery(),
            .admission = model.admission(),
            .arrangement = model.arrangement(),
            .systemLoad = model.systemLoad(),
            .presetLibrary = model.presetLibrary(),
            .presets = model.presets(),
            .navigation = model.navigation(),
            .preview = model.preview(),
            .hotkeyService = model.dependencies().hotkeyService};
}

StatusItemController::Parts StatusItemParts::icon(AppModel& model, StatusItemActions& actions)
{
    return {.menu = menu(model, actions),
            .mirror = model.mirror(),
            .customIcon = model.customIcon(),
            .statusBar = model.menuBar().statusBar,
            .defaults = model.defaults(),
            .clock = model.clock()};
}

StatusItemMenu::Parts StatusItemParts::menu(AppModel& model)
{
    return menu(model, model.statusActions());
}

StatusItemController::Parts StatusItemParts::icon(AppModel& model)
{
    return icon(model, model.statusActions());
}

} // namespace Pellmora
