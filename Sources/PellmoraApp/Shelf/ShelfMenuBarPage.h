#pragma once

#include <PellmoraApp/Shelf/ShelfTickLoop.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraShelf/Model/ShelfHost.h>

#include <optional>
#include <vector>

namespace Pellmora {

class Clock;
class Cursor;
class LayoutMirror;
class MenuBarImageModel;
class PowerState;
class Screens;
class SecondaryBar;

/// Feeds the tray's menu-bar page with the items that the menu bar hides, as the secondary bar would show them on the
/// screen under the pointer, and keeps the list current while the page can be seen.
class ShelfMenuBarPage {
public:
    static constexpr auto refreshInterval = 1s;

    struct Parts {
        const SecondaryBar& secondaryBar;
        const LayoutMirror& mirror;
        MenuBarImageModel& images;
        const PowerState& power;
        const Screens& screens;
        const Cursor& cursor;
        Clock& clock;
    };

    /// Each is called only when what it is given differs from what it was given last.
    struct Hooks {
        Hook<void(const std::vector<ShelfMenuBarEntry>&)> publishEntries;
        Hook<void(const std::optional<QString>& note)> publishNote;
    };

    ShelfMenuBarPage(Parts parts, Hooks hooks);

    /// Starts following the menu bar, or stops and empties the page at once. Showing it again starts afresh.
    void setVisible(bool visible);
    [[nodiscard]] bool isFollowing() const { return m_loop.isRunning(); }

    [[nodiscard]] const std::vector<ShelfMenuBarEntry>& entries() const { return m_entries; }
    [[nodiscard]] const std::optional<QString>& note() const { return m_note; }

    /// One pass over the bar as it was last read, as the loop makes after each reading.
    void publish();

private:
    void setEntries(std::vector<ShelfMenuBarEntry> entries);
    void setNote(std::optional<QString> note);

    Parts m_parts;
    Hooks m_hooks;
    std::vector<ShelfMenuBarEntry> m_entries;
    std::optional<QString> m_note;
    ShelfTickLoop m_loop;
};

} // namespace Pellmora
