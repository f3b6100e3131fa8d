#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// The pages of the settings window, in the order of its sidebar. `varnook` is the shelf's.
enum class SettingsPage {
    general,
    layout,
    appearance,
    hotkeys,
    presets,
    triggers,
    widgets,
    varnook,
    advanced,
    permissions,
    about
};
constexpr auto rawValues(SettingsPage)
{
    return RawValues{"general", "layout",  "appearance", "hotkeys",     "presets", "triggers",
                     "widgets", "varnook", "advanced",   "permissions", "about"};
}

} // namespace Pellmora
