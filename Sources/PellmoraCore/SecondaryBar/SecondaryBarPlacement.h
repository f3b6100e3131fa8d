#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// What the secondary bar centres itself under. `automatic` takes the icon on a screen with a notch, else the pointer.
enum class SecondaryBarPlacement { followPointer, followIcon, automatic };

constexpr auto rawValues(SecondaryBarPlacement)
{
    return RawValues{"followPointer", "followIcon", "automatic"};
}

} // namespace Pellmora
