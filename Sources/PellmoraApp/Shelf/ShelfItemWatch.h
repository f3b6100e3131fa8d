#pragma once

#include <PellmoraApp/Shelf/ShelfTickLoop.h>
#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraCore/Shelf/Items/ShelfItemWatcher.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>
#include <PellmoraShelf/Model/ShelfHost.h>

#include <optional>

namespace Pellmora {

class AppDocument;
class Clock;
class DesktopTheme;
class ItemBindings;
class LayoutMirror;
class MenuBarImageModel;
class PowerState;
class Screens;
class WindowList;

/// Looks at the hidden menu bar items that the user chose to watch every few seconds, and tells the shelf when one
/// shows a look that it hasn't had lately. Items in view are left alone: the user sees them change.
class ShelfItemWatch {
public:
    static constexpr auto checkInterval = 5s;
    static constexpr auto updateDuration = 6s;

    struct Parts {
        const AppDocument& document;
        const LayoutMirror& mirror;
        const MenuBarImageModel& images;
        const ItemBindings& bindings;
        const PowerState& power;
        const DesktopTheme& theme;
        const Screens& screens;
        const WindowList& windows;
        Clock& clock;
    };

    struct Hooks {
        /// Whether the shelf runs and has a screen to show on.
        Hook<bool()> canPresent;
        Hook<void(const ShelfItemUpdate&)> showUpdate;
    };

    ShelfItemWatch(Parts parts, Hooks hooks);

    /// Starts checking, unless it already does, or stops. What has been learnt of the items stays.
    void sync(bool wanted);
    [[nodiscard]] bool isChecking() const { return m_loop.isRunning(); }

    /// One check.
    void check();

private:
    [[nodiscard]] QList<std::pair<DiscoveredItem, KeyedItem>> candidates() const;

    Parts m_parts;
    Hooks m_hooks;
    ShelfItemWatcher<KeyedItem> m_watcher;
    /// Whether the looks were learnt in the dark appearance: a switch changes every look at once.
    std::optional<bool> m_learntInDark;
    ShelfTickLoop m_loop;
};

} // namespace Pellmora
