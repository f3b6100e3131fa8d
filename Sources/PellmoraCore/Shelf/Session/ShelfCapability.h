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

} // namespace Pellmora
