#include <PellmoraApp/Palette/PaletteController.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Palette/Editor/PalettePopover.h>
#include <PellmoraApp/Palette/GroupBar.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>

namespace Pellmora {

PaletteController::PaletteController(AppModel& model)
    : m_model(model)
{
    model.paletteHost().onClick = std::bind_front(&PaletteController::clicked, this);
    model.paletteHost().onHover = [&model](QUuid id) { model.groupBar().toggleGroupBar(id, true); };
    model.palette().editPalette = std::bind_front(&PaletteController::edit, this);
}

PaletteController::~PaletteController()
{
    m_model.paletteHost().onClick = {};
    m_model.paletteHost().onHover = {};
    m_model.palette().editPalette = [](const auto&) {};
}

ViewPanel* PaletteController::popover() const
{
    return m_popover ? &m_popover->panel() : nullptr;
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

void PaletteController::edit(const PaletteEditRequest& request)
{
    const std::optional<QRect> anchor = PalettePopover::placement(request.anchor);
    if (!anchor || !m_model.palette().paletteItem(request.logicalID))
        return;

    closePopover();
    m_model.statusActions().dismissSecondaryBar();
    m_model.menuBarImages().refresh();
    m_popover = std::make_unique<PalettePopover>(m_model, request.logicalID, *anchor);

    // Queued, since the view itself asks to be closed. With the popover as its context, the call can't hit a later one.
    QObject::connect(
        &m_popover->panel(), &ViewHost::closed, m_popover.get(), [this] { closePopover(); }, Qt::QueuedConnection);
}

void PaletteController::closePopover()
{
    if (!m_popover)
        return;
    m_popover->panel().close();
    m_popover.reset();
    m_model.palette().savePaletteChanges();
}

} // namespace Pellmora
