#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <optional>

namespace Pellmora {

/// Why a player did not carry out a command.
enum class ShelfMediaCommandFailure {
    noCurrentTrack,
    playerNotRunning,
    automationPermissionRequired,
    automationDenied,
    unsupported,
    adapterUnavailable,
    commandFailed,
    invalidPosition,
    openFailed,
};
constexpr auto rawValues(ShelfMediaCommandFailure)
{
    return RawValues{"noCurrentTrack",   "playerNotRunning", "automationPermissionRequired",
                     "automationDenied", "unsupported",      "adapterUnavailable",
                     "commandFailed",    "invalidPosition",  "openFailed"};
}

/// None when the command was carried out.
using ShelfMediaCommandResult = std::optional<ShelfMediaCommandFailure>;

} // namespace Pellmora
