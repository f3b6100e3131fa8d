#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraApp/Settings/SettingsPages.h>
#include <PellmoraFoundation/Hook.h>

#include <map>
#include <memory>

namespace Pellmora {

class SettingsNavigation;

/// The frame of the settings window: its sidebar, toolbar and banners, and the pages that were visited so far.
class SettingsWindowPresenter final : public Presenter {
    Q_OBJECT

public:
    /// What the frame shows, and where it goes.
    struct Parts {
        AppDocument& document;
        SettingsNavigation& navigation;
    };
    /// What it asks of the program.
    struct Hooks {
        /// The presenter of a page, with the parts it shows.
        Hook<std::unique_ptr<PagePresenter>(SettingsPage)> makePage;
        Hook<void()> reloadConfiguration;
        Hook<void()> leavePreview;
    };

    SettingsWindowPresenter(Parts parts, Hooks hooks, std::unique_ptr<Presenter> operationBar);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void select(const QString& page);
    /// Selects a neighbour in the sidebar, if there is one that far away.
    Q_INVOKABLE void step(int distance);
    Q_INVOKABLE void perform(const QString& command);
    Q_INVOKABLE void dismissError();
    Q_INVOKABLE void dismissMessage();
    Q_INVOKABLE void reloadConfiguration();
    Q_INVOKABLE void leavePreview();

private:
    void visitSelectedPage();
    [[nodiscard]] std::vector<ToolbarCommand> toolbarCommands() const;
    [[nodiscard]] QVariantList describeCommands(ToolbarCommand::Placement placement) const;
    [[nodiscard]] QVariantList describePages() const;
    [[nodiscard]] QVariant describeCover() const;

    Parts m_parts;
    Hooks m_hooks;
    const std::unique_ptr<Presenter> m_operationBar;
    const SettingsPageEntry* m_selected = nullptr;
    std::map<const SettingsPageEntry*, std::unique_ptr<PagePresenter>> m_visited;
};

} // namespace Pellmora
