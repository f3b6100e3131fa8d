#pragma once

#include <PellmoraDesktop/Tray/Embedded/EmbeddedTrayItem.h>

#include <map>

namespace Pellmora {

class TrayRegistry;

/// The older kind of system tray, to which a program hands a window. Qt programs that find no watcher on the bus when
/// they start offer nothing else from then on, so this is how those that started before us reach the bar.
///
/// It does nothing while the desktop has such a tray already, gives way to one that comes later, and takes over when
/// the other goes. Windows docked here are given back when it gives way, for the other tray to take. A program
/// with an item on the bus gets no window docked: an indicator that has missed the watcher for a moment may keep its
/// stand-in window after registering again, and would be on the bar twice.
class EmbeddedTray final : public QObject {
public:
    EmbeddedTray(X11Connection& x11, const TrayRegistry& busItems, TrayDependencies dependencies);
    ~EmbeddedTray() override;

private:
    [[nodiscard]] bool serverCanEmbed() const;
    /// None when the selection is free, and nothing when the server didn't say.
    [[nodiscard]] std::optional<xcb_window_t> owner() const;
    void follow(xcb_window_t other);
    void claim();
    void announce(xcb_window_t owner);
    void resign();
    void handle(const xcb_generic_event_t& event);
    void dock(xcb_window_t window);
    [[nodiscard]] bool isOnBus(std::int32_t processID) const;

    X11Connection& m_x11;
    const TrayRegistry& m_busItems;
    TrayDependencies m_dependencies;
    xcb_atom_t m_selection;
    xcb_window_t m_owner = XCB_NONE;
    int m_ownerChanged = 0; ///< The code of the news that the selection has changed hands.
    xcb_window_t m_other = XCB_NONE; ///< Another tray's window, which may outlast its owning the selection.
    std::map<xcb_window_t, EmbeddedTrayItem> m_items;
};

} // namespace Pellmora
