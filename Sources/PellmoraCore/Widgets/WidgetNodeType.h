/*
 * Lists the node types and gives each a text name. The two lists are matched by position, so a
 * type must be added, moved or removed at the same place in both. A new type also needs a row in
 * the table of node facts, which supplies its settings and sockets.
 */
#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// Every sort of node that a widget can hold, in the order of the editor's library.
enum class WidgetNodeType {
    // Also the type of a default-constructed WidgetNodeKind, whose initial settings record must
    // change along with it.
    menuItem,
    graph,
    menu,
    script,

    // Actions without settings.
    appearanceToggle,
    darkMode,
    lightMode,
    desktopIconsToggle,
    hideDesktopIcons,
    showDesktopIcons,
    lockScreen,
    openTrash,
    toggleMute,
    beep,
    emptyTrash,

    // Actions with settings.
    openFile,
    openURL,
    hotKey,
    music,
    shelfNotice,

    // Logic.
    switcher,
    onOff,
    delay,
    timer,
    random,
    variable,

    // Readings, which have no settings.
    cpuUsage,
    memoryUsage,
    networkData,
    batteryLevel,
    nextEvent,
    nowPlaying,
};

// Position 0 is "menuItem" and position 31 is "nowPlaying". Swapping two strings would still
// compile but exchange the names of two types.
constexpr auto rawValues(WidgetNodeType)
{
    return RawValues{"menuItem",
                     "graph",
                     "menu",
                     "script",
                     "appearanceToggle",
                     "darkMode",
                     "lightMode",
                     "desktopIconsToggle",
                     "hideDesktopIcons",
                     "showDesktopIcons",
                     "lockScreen",
                     "openTrash",
                     "toggleMute",
                     "beep",
                     "emptyTrash",
                     "openFile",
                     "openURL",
                     "hotKey",
                     "music",
                     "shelfNotice",
                     "switcher",
                     "onOff",
                     "delay",
                     "timer",
                     "random",
                     "variable",
                     "cpuUsage",
                     "memoryUsage",
                     "networkData",
                     "batteryLevel",
                     "nextEvent",
                     "nowPlaying"};
}

} // namespace Pellmora
