#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// What a global shortcut can be bound to.
enum class HotkeyAction {
    toggleHidden,
    showAll,
    searchItems,
    toggleBar,
    toggleDividers,
    toggleApplicationMenus,
    toggleShelf,
    showShelfFiles,
    searchShelfClipboard,
};
constexpr auto rawValues(HotkeyAction)
{
    return RawValues{"toggleHidden",           "showAll",     "searchItems",    "toggleBar",           "toggleDividers",
                     "toggleApplicationMenus", "toggleShelf", "showShelfFiles", "searchShelfClipboard"};
}

/// The key-down is handed to the shelf as well, which stays open while the keys are held.
[[nodiscard]] constexpr bool peeksWhileHeld(HotkeyAction action)
{
    return action == HotkeyAction::toggleShelf || action == HotkeyAction::showShelfFiles;
}

[[nodiscard]] constexpr bool belongsToShelf(HotkeyAction action)
{
    return peeksWhileHeld(action) || action == HotkeyAction::searchShelfClipboard;
}

[[nodiscard]] constexpr bool reachesHiddenItems(HotkeyAction action)
{
    using enum HotkeyAction;
    return action == toggleHidden || action == showAll || action == searchItems || action == toggleBar;
}

} // namespace Pellmora
