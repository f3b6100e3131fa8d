#pragma once

#include <PellmoraDesktop/Tray/Embedded/EmbeddedTrayItem.h>

#include <map>

namespace Pellmora {

/// The older kind of system tray, to which a program hands a window. Qt programs that find no watcher on the bus when
/// they start offer nothing else from then on, so this is how those that started before us reach the bar.
///
/// It does nothing when the desktop has such a tray already, and gives way to one that comes later.
class EmbeddedTray final : public QObject {
public:
    EmbeddedTray(X11Connection& x11, TrayDependencies dependencies);
    ~EmbeddedTray() override;

private:
    [[nodiscard]] bool serverCanEmbed() const;
    [[nodiscard]] bool isTaken() const;
    void claim();
    void resign();
    void handle(const xcb_generic_event_t& event);
    void dock(xcb_window_t window);

    X11Connection& m_x11;
    TrayDependencies m_dependencies;
    xcb_atom_t m_selection;
    xcb_window_t m_owner = XCB_NONE;
    std::map<xcb_window_t, EmbeddedTrayItem> m_items;
};

} // namespace Pellmora
