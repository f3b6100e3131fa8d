#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraCore/Presets/PresetActivation.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class AppModel;
class Preset;
struct AppPreferences;

/// Decides which preset is in force, as the user and the triggers ask, and has the menu bar follow it. The saved layout
/// stays as it is: a preset only changes what an arrangement aims at.
class PresetCommands {
public:
    /// Begins with the preset that is remembered for launch.
    explicit PresetCommands(AppModel& model);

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

    AppModel& m_model;
    std::optional<QUuid> m_appliedID;
    PresetActivation m_activation;
    bool m_isUnsaved = false;
    TaskHandle m_rearrangement;
    TaskScope m_tasks;
};

} // namespace Pellmora
