#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraCore/Presets/PresetActivation.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class Admission;
class AppDocument;
class Arrangement;
class ItemBindings;
class LayoutModel;
class TriggerModel;
class Preset;
struct AppPreferences;

/// Decides which preset is in force, as the user and the triggers ask, and has the menu bar follow it. The saved layout
/// stays as it is: a preset only changes what an arrangement aims at.
class PresetCommands {
public:
    /// Begins with the preset that is remembered for launch.
    /// The configuration, the running layout that follows a preset, and the triggers that ask for one.
    struct Parts {
        AppDocument& document;
        const Admission& admission;
        Arrangement& arrangement;
        const ItemBindings& bindings;
        LayoutModel& layout;
        const TriggerModel& triggers;
    };

    struct Hooks {
        /// Tells the program that the applied preset changed.
        Hook<void()> announceChange;
    };

    PresetCommands(Parts parts, Hooks hooks);

    [[nodiscard]] static std::optional<QUuid> presetAtLaunch(const AppPreferences& preferences);

    [[nodiscard]] std::optional<QString> presetsUnavailableReason() const;
    [[nodiscard]] std::optional<QUuid> appliedPresetID() const { return m_appliedID; }
    /// Null while none is in force. The next commit invalidates the pointer.
    [[nodiscard]] const Preset* appliedPreset() const;
    /// The layout that an arrangement realises now.
    [[nodiscard]] std::vector<LayoutEntry> arrangedEntries() const;

    /// The user's choice, which overrides the firing triggers. None goes back to the saved layout.
    void applyPreset(std::optional<QUuid> id);
    void setApplyPresetOnLaunch(bool isOn);

    // For the hub

    /// Stores the applied preset for the next launch, if that is still owed and possible.
    void rememberAppliedPreset();
    /// Applies what the firing triggers ask for, once the change that is under way has finished.
    void scheduleTriggerPresets();
    void presetPreferencesChanged(const AppPreferences& previous);

private:
    [[nodiscard]] bool isLive() const;
    [[nodiscard]] bool isStored(std::optional<QUuid> id) const;
    /// Never one that a trigger applied.
    [[nodiscard]] std::optional<QUuid> presetToRemember() const;

    void reconcileTriggerPresets();
    void setAppliedPreset(std::optional<QUuid> id, bool automatic);
    [[nodiscard]] bool assignAppliedPreset(std::optional<QUuid> id);
    void rearrangeForPreset(bool automatic);
    Task<> rearrangeAtOnce();
    void later(std::function<void()> step);

    Parts m_parts;
    Hooks m_hooks;
    std::optional<QUuid> m_appliedID;
    PresetActivation m_activation;
    bool m_isUnsaved = false;
    TaskHandle m_rearrangement;
    TaskScope m_tasks;
};

} // namespace Pellmora
