#pragma once

#include <QStringView>

#include <algorithm>
#include <array>

/// The system's own items at the right end of the menu bar, which are never moved.
namespace Pellmora::SystemMenuBarItems {

inline constexpr std::array<QStringView, 2> pinnedIdentifiers{u"com.apple.menuextra.clock",
                                                              u"com.apple.menuextra.controlcenter"};

/// Takes an item's accessibility identifier; an item without one is never pinned.
[[nodiscard]] inline bool isPinned(QStringView identifier)
{
    return std::ranges::find(pinnedIdentifiers, identifier) != pinnedIdentifiers.end();
}

} // namespace Pellmora::SystemMenuBarItems
