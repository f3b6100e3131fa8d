#pragma once

#include <PellmoraApp/Preview/PreviewScenario.h>
#include <PellmoraFoundation/Hook.h>

namespace Pellmora {

class AppDocument;
class LayoutEditing;
class LayoutModel;
class MenuBarAppearanceOverlay;
class MenuBarImageModel;
class MenuBarSurfaces;
class MovementModel;
class PresetCommands;
class SectionModel;
class ShownItemsSwapper;
class TriggerShows;
class WidgetCommands;

/// The switch of the interface preview, in which the windows work on sample data and nothing touches the menu bar or
/// the configuration file.
class InterfacePreview {
public:
    /// The parts that the preview switches, and those that it cancels and resumes.
    struct Parts {
        AppDocument& document;
        MenuBarAppearanceOverlay& appearanceOverlay;
        LayoutEditing& editor;
        LayoutModel& layout;
        MenuBarImageModel& menuBarImages;
        MovementModel& movement;
        PresetCommands& presets;
        SectionModel& sections;
        MenuBarSurfaces& surfaces;
        ShownItemsSwapper& swapper;
        TriggerShows& triggerShows;
        WidgetCommands& widgets;
    };

    struct Hooks {
        /// Sets the document's flag, and no more.
        Hook<void(bool isPreview)> assignPreview;
        /// Sets the document's scenario, and no more.
        Hook<void(PreviewScenario scenario)> assignScenario;
    };

    InterfacePreview(Parts parts, Hooks hooks);

    /// Also clears the editor's selection and the messages, even when nothing else changes. Work that the preview
    /// cancelled is not taken up again.
    void setPreview(bool isOn);
    /// The sample situation that the windows act out.
    void setScenario(PreviewScenario scenario) { m_hooks.assignScenario(scenario); }

private:
    void switchModels(bool isOn);
    void cancelOperations();
    void resume();

    Parts m_parts;
    Hooks m_hooks;
};

} // namespace Pellmora
