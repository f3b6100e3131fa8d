#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// What a permission or retry button of the shelf is about.
enum class ShelfCapability {
    music,
    calendar,
    agents,
    weather,
    bluetooth,
    battery,
    clipboard,
    fileAccess,
    volume,
    brightness
};
constexpr auto rawValues(ShelfCapability)
{
    return RawValues{"music",   "calendar",  "agents",     "weather", "bluetooth",
                     "battery", "clipboard", "fileAccess", "volume",  "brightness"};
}

/// The page at which the shelf's settings open.
enum class ShelfSettingsPage {
    general,
    shelf,
    widgets,
    files,
    clipboard,
    music,
    calendar,
    agents,
    weather,
    status,
    extras
};
constexpr auto rawValues(ShelfSettingsPage)
{
    return RawValues{"general",  "shelf",  "widgets", "files",  "clipboard", "music",
                     "calendar", "agents", "weather", "status", "extras"};
}

} // namespace Pellmora
