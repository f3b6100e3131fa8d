#include <PellmoraApp/Hub/PreferenceEffects.h>

#include <PellmoraApp/Configuration/AdvancedSwitches.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

namespace Pellmora {

void PreferenceEffects::applyAtConstruction(AppModel& model)
{
    model.advanced().applyAdvanced();
    model.triggers().apply(model.appliedPreferences().triggers);
    model.sectionDriver().setShowsDivider(model.appliedPreferences().menuBarIcon.showsDivider);
}

void PreferenceEffects::apply(AppModel& model, const AppPreferences& previous)
{
    // A copy, because an effect may commit in its turn.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const AppPreferences applied = model.appliedPreferences();
    MenuBarSurfaces& surfaces = model.surfaces();

    surfaces.applyGestures();
    model.sectionDriver().setShowsDivider(applied.menuBarIcon.showsDivider);
    if (!model.isPreview())
        model.appearanceOverlay().apply(applied.menuBarAppearance);
    if (applied.spacing != previous.spacing)
        model.spacing().apply(applied.spacing);
    surfaces.applyInactiveHiding();
    model.widgets().applyWidgets();
    if (applied.bar.useBar != previous.bar.useBar)
        surfaces.collapseForBarModeChange();
    surfaces.showHiddenIfWideScreen();
    model.advanced().applyAdvanced();
    model.triggers().apply(applied.triggers);
    model.presets().presetPreferencesChanged(previous);
}

} // namespace Pellmora
