#include <PellmoraApp/Preview/InterfacePreview.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Reveal/ShownItemsSwapper.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Triggers/TriggerShows.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>

namespace Pellmora {

InterfacePreview::InterfacePreview(AppModel& model)
    : m_model(model)
{
}

void InterfacePreview::setPreview(bool isOn)
{
    m_model.assignPreview(isOn);
    switchModels(isOn);
    if (isOn)
        cancelOperations();

    MenuBarSurfaces& surfaces = m_model.surfaces();
    surfaces.applyGestures();
    surfaces.applyInactiveHiding();
    m_model.widgets().applyWidgets();
    if (isOn)
        surfaces.dismissSurfaces();
    else
        resume();

    m_model.editor().setSelectedID(std::nullopt);
    m_model.setMessage(std::nullopt);
    m_model.setErrorMessage(std::nullopt);
}

void InterfacePreview::switchModels(bool isOn)
{
    m_model.movement().setPreview(isOn);
    m_model.sections().setPreview(isOn);
    m_model.layout().setPreview(isOn);
    m_model.menuBarImages().preview = isOn;
}

void InterfacePreview::cancelOperations()
{
    m_model.movement().cancel();
    if (m_model.sections().busy())
        m_model.sections().cancel();
    m_model.layout().cancel();
    m_model.menuBarImages().invalidate();
}

void InterfacePreview::resume()
{
    m_model.appearanceOverlay().apply(m_model.appliedPreferences().menuBarAppearance);
    if (m_model.swapper().busy() && m_model.sections().visibility() == SectionVisibility::collapsed)
        m_model.swapper().restore();

    // The triggers went on firing and stopping meanwhile.
    m_model.presets().scheduleTriggerPresets();
    m_model.triggerShows().reconcileTriggerShows(false);
}

} // namespace Pellmora
