#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// When the saved layout is applied: at launch and on request, or also whenever the menu bar changes.
enum class LayoutMode { onDemand, live };
constexpr auto rawValues(LayoutMode)
{
    return RawValues{"onDemand", "live"};
}

} // namespace Pellmora
