#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QUuid>

namespace Pellmora {

class SettingsNavigation;
class WidgetCommands;
class WidgetEditorPresenter;
class WidgetInfoPresenter;

/// The settings page that lists the widgets, and gives way to the editor while one of them is open.
class WidgetsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    /// What the page shows and edits, beside the document.
    struct Parts {
        WidgetCommands& widgets;
        SettingsNavigation& navigation;
    };

    WidgetsPresenter(AppDocument& document, Parts parts);
    ~WidgetsPresenter() override;

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] std::vector<ToolbarCommand> toolbarCommands() override;
    [[nodiscard]] std::optional<View> cover() override;

    Q_INVOKABLE void open(QUuid id);
    Q_INVOKABLE void toggle(QUuid id);
    Q_INVOKABLE void deleteWidget(QUuid id);
    Q_INVOKABLE void closeTutorial();

private:
    [[nodiscard]] QVariantList describeCards(bool isActive) const;
    [[nodiscard]] bool hasUntrustedWidget(bool hasKey) const;
    [[nodiscard]] QString freeTitle() const;
    void newWidget();
    Task<> addWidgetAfter(TaskHandle earlier);

    Parts m_parts;
    std::unique_ptr<WidgetInfoPresenter> m_info;
    std::unique_ptr<WidgetEditorPresenter> m_editor;
    TaskHandle m_adding;
    TaskScope m_tasks;
};

} // namespace Pellmora
