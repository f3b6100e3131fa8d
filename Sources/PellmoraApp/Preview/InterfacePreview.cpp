/*
 * Takes the program into the preview and out of it in a fixed sequence: the document's flag, the
 * models, the cancelling of work, the surfaces and widgets, then dismissal or resumption. The
 * hooks set the document's state, while this class tells the other parts to follow.
 */
#include <PellmoraApp/Preview/InterfacePreview.h>

#include <PellmoraApp/Hub/AppDocument.h>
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

InterfacePreview::InterfacePreview(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

void InterfacePreview::setPreview(bool isOn)
{
    // Comes first because other parts ask the document for this flag. PresetCommands, for example,
    // ignores its triggers while it is set.
    m_hooks.assignPreview(isOn);
    switchModels(isOn);
    if (isOn)
        cancelOperations();

    MenuBarSurfaces& surfaces = m_parts.surfaces;
    surfaces.applyGestures();
    surfaces.applyInactiveHiding();
    m_parts.widgets.applyWidgets();
    if (isOn)
        surfaces.dismissSurfaces();
    else
        resume();

    m_parts.editor.setSelectedID(std::nullopt);
    // Cleared at the end, so that messages raised by the steps above go as well.
    m_parts.document.setMessage(std::nullopt);
    m_parts.document.setErrorMessage(std::nullopt);
}

void InterfacePreview::switchModels(bool isOn)
{
    m_parts.movement.setPreview(isOn);
    m_parts.sections.setPreview(isOn);
    m_parts.layout.setPreview(isOn);
    m_parts.menuBarImages.preview = isOn;
}

void InterfacePreview::cancelOperations()
{
    m_parts.movement.cancel();
    if (m_parts.sections.busy())
        m_parts.sections.cancel();
    m_parts.layout.cancel();
    m_parts.menuBarImages.invalidate();
}

void InterfacePreview::resume()
{
    m_parts.appearanceOverlay.apply(m_parts.document.appliedPreferences().menuBarAppearance);
    // The swapped items are put back if a swap is still open and the sections are collapsed.
    if (m_parts.swapper.busy() && m_parts.sections.visibility() == SectionVisibility::collapsed)
        m_parts.swapper.restore();

    // The triggers went on firing and stopping meanwhile.
    m_parts.presets.scheduleTriggerPresets();
    // Runs after the models have left the preview, since switchModels precedes resume.
    m_parts.triggerShows.reconcileTriggerShows(false);
}

} // namespace Pellmora
