/*
 * Builds the palette's controller together with the parts for the editor in its popover.
 */
#include <PellmoraApp/Shell/PaletteEditing.h>

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Palette/PaletteController.h>

namespace Pellmora {

// The palette and the images are passed twice, once for the controller and once for its editor.
// Both come from the same model, so keep the two places in step when changing either.
std::unique_ptr<PaletteController> makePaletteController(AppModel& model)
{
    return std::make_unique<PaletteController>(PaletteController::Parts{
        .palette = model.palette(),
        .statusActions = model.statusActions(),
        .menuBarImages = model.menuBarImages(),
        .popover = {.editor = {.document = model,
                               .palette = model.palette(),
                               .groups = model.groups(),
                               .discovery = model.discovery(),
                               .menuBarImages = model.menuBarImages()},
                    .views = model.dependencies().views,
                    .events = model.desktop().events},
    });
}

} // namespace Pellmora
