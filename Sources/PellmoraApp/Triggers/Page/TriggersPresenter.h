#pragma once

#include <PellmoraApp/Triggers/Editor/TriggerEditorPresenter.h>

namespace Pellmora {

class SettingsNavigation;

/// The settings page that lists the triggers, switches them, shows which of them fire and opens their editor.
class TriggersPresenter final : public PagePresenter {
    Q_OBJECT
    Q_PROPERTY(Pellmora::Presenter* editor READ editor CONSTANT)

public:
    /// What the page shows and drives, beside the document.
    struct Parts {
        SettingsNavigation& navigation;
        TriggerEditorPresenter::Parts editor;
    };

    TriggersPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] Presenter* editor() { return &m_editor; }

    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void setActive(const QString& id, bool isActive);
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void add();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void showAdvancedSettings();

private:
    [[nodiscard]] ViewRecord describeRow(const Trigger& trigger) const;
    void dropStaleSelection();

    SettingsNavigation& m_navigation;
    TriggerModel& m_triggers;
    std::optional<QUuid> m_selection;
    TriggerEditorPresenter m_editor;
};

} // namespace Pellmora
