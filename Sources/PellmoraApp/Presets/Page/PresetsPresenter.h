/*
 * Declares the presenter behind the presets page, which describes itself as a view record, offers
 * toolbar commands and takes invokable calls that name a preset by its id as text. The editor's
 * presenter is a member, so it lives exactly as long as the page.
 */
#pragma once

#include <PellmoraApp/Presets/Editor/PresetEditorPresenter.h>
#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class LayoutModel;
class PresetCommands;
class SettingsNavigation;

/// The settings page that lists the presets, applies them and opens their editor.
class PresetsPresenter final : public PagePresenter {
    Q_OBJECT
    Q_PROPERTY(Pellmora::Presenter* editor READ editor CONSTANT)

public:
    struct Parts {
        PresetCommands& presets;
        PresetLibrary& presetLibrary;
        const LayoutModel& layout;
        SettingsNavigation& navigation;
        PresetEditorPresenter::Parts editor;
    };

    PresetsPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] std::vector<ToolbarCommand> toolbarCommands() override;
    // Points at a member, so the address stays the same for the page's life, as CONSTANT requires.
    // Callers must not delete it.
    [[nodiscard]] Presenter* editor() { return &m_editor; }

    Q_INVOKABLE void setAppliesOnLaunch(bool isOn);
    Q_INVOKABLE void apply(const QString& id);
    Q_INVOKABLE void removeApplied();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void deletePreset(const QString& id);
    Q_INVOKABLE void showGeneralSettings();

private:
    [[nodiscard]] QString notice() const;

    // Holds references, so the objects behind them have to outlive the page.
    Parts m_parts;
    PresetEditorPresenter m_editor;
};

} // namespace Pellmora
