#include <PellmoraApp/Palette/PaletteController.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Palette/GroupBar.h>
#include <PellmoraApp/Palette/Palette.h>

namespace Pellmora {

PaletteController::PaletteController(AppModel& model)
    : m_model(model)
{
    model.paletteHost().onClick = std::bind_front(&PaletteController::clicked, this);
    model.paletteHost().onHover = [&model](QUuid id) { model.groupBar().toggleGroupBar(id, true); };
}

PaletteController::~PaletteController()
{
    m_model.paletteHost().onClick = {};
    m_model.paletteHost().onHover = {};
}

void PaletteController::clicked(QUuid id, PaletteClick click)
{
    Palette& palette = m_model.palette();
    const std::optional<PaletteItem> item = palette.paletteItem(id);
    if (!item)
        return;

    if (click == PaletteClick::primary) {
        if (item->spacer() && m_model.appliedPreferences().spacerSettingsNeedModifier)
            return;
        if (item->group() && !item->group()->members.empty())
            return m_model.groupBar().toggleGroupBar(id, false);
    }
    palette.editPalette({.logicalID = id, .anchor = palette.anchorFrame(id), .fromMenuBar = true});
}

} // namespace Pellmora
