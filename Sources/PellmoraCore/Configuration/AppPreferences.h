#pragma once

#include <PellmoraCore/Appearance/MenuBarAppearanceConfiguration.h>
#include <PellmoraCore/Configuration/AdvancedPreferences.h>
#include <PellmoraCore/Configuration/AppAppearance.h>
#include <PellmoraCore/Configuration/BarPreferences.h>
#include <PellmoraCore/Configuration/LayoutMode.h>
#include <PellmoraCore/Configuration/MenuBarIconPreferences.h>
#include <PellmoraCore/Configuration/MenuBarSpacing.h>
#include <PellmoraCore/Configuration/RevealPreferences.h>
#include <PellmoraCore/Configuration/ScreenPreferences.h>
#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraCore/Presets/PresetPreferences.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraCore/Triggers/TriggerPreferences.h>
#include <PellmoraCore/Widgets/WidgetPreferences.h>

namespace Pellmora {

/// The root of every preference. A member that a stored document lacks takes its default; a malformed one fails it.
struct AppPreferences {
    AppAppearance appearance = AppAppearance::system;
    HotkeyBindings hotkeys{};
    bool onboardingCompleted = false;
    bool shelfTourCompleted = false;
    ShelfPreferences shelf{};
    RevealPreferences reveal{};
    MenuBarIconPreferences menuBarIcon{};
    MenuBarSpacing spacing = MenuBarSpacing::system;
    ScreenPreferences screens{};
    BarPreferences bar{};
    MenuBarAppearanceConfiguration menuBarAppearance{};
    LayoutMode layoutMode = LayoutMode::onDemand;
    bool spacerSettingsNeedModifier = false; ///< A spacer's settings open only on Option-click or right-click.
    AdvancedPreferences advanced{};
    TriggerPreferences triggers{};
    PresetPreferences presets{};
    WidgetPreferences widgets{};

    /// The bindings in force: those of the shelf count only while it is switched on.
    [[nodiscard]] HotkeyBindings activeHotkeys() const;

    /// Whether the icon, a gesture or a shortcut still leads to the hidden items.
    [[nodiscard]] bool leavesWayToReveal() const;

    void describe(Json::Fields& fields);
    bool operator==(const AppPreferences&) const = default;
};

} // namespace Pellmora
