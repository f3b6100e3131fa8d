#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// The section of the menu bar that an item belongs in. From left to right the bar holds the always-hidden items, their
/// boundary, the hidden items, their boundary and the visible items.
enum class ItemRegion { visible, hidden, alwaysHidden };
constexpr auto rawValues(ItemRegion)
{
    return RawValues{"visible", "hidden", "alwaysHidden"};
}

} // namespace Pellmora
