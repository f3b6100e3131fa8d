#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// The appearance of Pellmora's own windows.
enum class AppAppearance { system, light, dark };
constexpr auto rawValues(AppAppearance)
{
    return RawValues{"system", "light", "dark"};
}

} // namespace Pellmora
