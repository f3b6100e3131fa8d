#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>
#include <PellmoraPlatform/Identity/Bundle.h>

#include <memory>
#include <span>

namespace Pellmora {

class AppModel;
class PagePresenter;
class UpdateController;

/// What the pages of the settings window are made from.
struct SettingsContext {
    AppModel& model;
    Bundle bundle = Bundle::main();
    UpdateController* updates = nullptr; ///< Only in a build that can update itself.
};

/// A page as the settings window knows it: how it stands in the sidebar, and how it is built on its first visit.
struct SettingsPageEntry {
    SettingsPage page;
    QString title; ///< A source text.
    QString symbol;
    QString tint; ///< A hue of the theme.
    QString view; ///< A QML type whose one required property, `page`, takes the presenter.
    std::unique_ptr<PagePresenter> (*makePresenter)(const SettingsContext&);
};

/// In the order of the sidebar.
[[nodiscard]] std::span<const SettingsPageEntry> settingsPages();

} // namespace Pellmora
