#pragma once

#include <PellmoraCore/Configuration/AppAppearance.h>
#include <PellmoraViews/ViewHost.h>

namespace Pellmora {

/// How a window that heeds the appearance preference looks.
[[nodiscard]] constexpr ViewAppearance viewAppearance(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::system: return ViewAppearance::system;
    case AppAppearance::light: return ViewAppearance::light;
    case AppAppearance::dark: return ViewAppearance::dark;
    }
    std::unreachable();
}

} // namespace Pellmora
