#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraApp/Triggers/Editor/TriggerActions.h>
#include <PellmoraApp/Triggers/Editor/TriggerItemPickerPresenter.h>

#include <map>

namespace Pellmora {

struct TriggerEditorRequest {
    Trigger trigger{};
    bool isNew = false;
};

/// The sheet that edits one trigger. It works on a draft, of which nothing reaches the configuration until it is saved.
class TriggerEditorPresenter final : public PagePresenter {
    Q_OBJECT
    Q_PROPERTY(Pellmora::Presenter* itemPicker READ itemPicker CONSTANT)

public:
    /// What the sheet, its cards and its item picker show and drive.
    struct Parts {
        TriggerModel& triggers;
        PresetLibrary& presetLibrary;
        PresetCommands& presets;
        LayoutMirror& mirror;
        DiscoveryModel& discovery;
        ItemBindings& bindings;
        MenuBarImageModel& menuBarImages;
        InstalledApplications& installed;
        RunningApplications& applications;
        Launcher& launcher;
    };

    TriggerEditorPresenter(AppDocument& document, Parts parts);
    ~TriggerEditorPresenter() override;

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] Presenter* itemPicker() { return &m_itemPicker; }

    void open(TriggerEditorRequest request);
    Q_INVOKABLE void close();
    Q_INVOKABLE void save();
    Q_INVOKABLE void deleteTrigger();

    Q_INVOKABLE void setName(const QString& name);
    Q_INVOKABLE void setSymbol(const QString& symbol);
    /// An empty id stands for no preset.
    Q_INVOKABLE void setPreset(const QString& id);
    Q_INVOKABLE void pickItems();
    Q_INVOKABLE void addCondition(const QString& rawKind);
    Q_INVOKABLE void removeCondition(const QString& rawKind);

private:
    using Kind = TriggerCondition::Kind;

    [[nodiscard]] ViewRecord describeCard(Kind kind) const;
    [[nodiscard]] QVariantList describeMissingKinds() const;
    [[nodiscard]] Trigger draftToSave() const;
    void endConditions();
    void finish(bool succeeded);

    TriggerActions::Parts m_actions;
    Trigger m_draft;
    bool m_isOpen = false;
    bool m_isNew = false;
    bool m_isNameEdited = false;
    QString m_failure;
    std::map<Kind, std::unique_ptr<ConditionPresenter>> m_conditions;
    TriggerItemPickerPresenter m_itemPicker;
};

} // namespace Pellmora
