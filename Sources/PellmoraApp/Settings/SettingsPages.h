#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>

#include <QString>

#include <span>

namespace Pellmora {

/// A page as the settings window knows it: how it stands in the sidebar, and the view that shows it. Its presenter is
/// built by whoever builds the window, on the page's first visit.
struct SettingsPageEntry {
    SettingsPage page;
    QString title; ///< A source text.
    QString symbol;
    QString tint; ///< A hue of the theme.
    QString view; ///< A QML type whose one required property, `page`, takes the presenter.
};

/// In the order of the sidebar.
[[nodiscard]] std::span<const SettingsPageEntry> settingsPages();

} // namespace Pellmora
