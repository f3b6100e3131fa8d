/*
 * Listens to X map and unmap events and tells the status item when a menu of its program opens and
 * closes. expect() arms it, the first fitting window to be mapped disarms it again, and that
 * window is remembered until it is unmapped.
 */
#include <PellmoraDesktop/Tray/Embedded/EmbeddedMenu.h>

#include <PellmoraDesktop/MenuBar/StatusItem.h>
#include <PellmoraDesktop/X11/X11Connection.h>

namespace Pellmora {

EmbeddedMenu::EmbeddedMenu(X11Connection& x11, StatusItem& item)
    : m_x11(x11)
    , m_item(item)
{
    connect(&x11, &X11Connection::eventReceived, this, &EmbeddedMenu::handle);
}

void EmbeddedMenu::expect()
{
    m_x11.watchTopLevelWindows();
    m_expected = true;
}

void EmbeddedMenu::handle(const xcb_generic_event_t& event)
{
    const auto* mapped = X11Connection::as<xcb_map_notify_event_t>(event, XCB_MAP_NOTIFY);
    if (mapped && m_expected && mapped->override_redirect && isMenuOfProgram(mapped->window)) {
        // Disarmed at once, so a submenu mapped later isn't taken for the menu and its closing
        // isn't reported.
        m_expected = false;
        m_window = mapped->window;
        m_item.expectMenu();
    }

    const auto* unmapped = X11Connection::as<xcb_unmap_notify_event_t>(event, XCB_UNMAP_NOTIFY);
    if (unmapped && unmapped->window == m_window) {
        m_window = XCB_NONE;
        m_item.closeMenu();
    }
}

bool EmbeddedMenu::isMenuOfProgram(xcb_window_t window) const
{
    const auto types = m_x11.values(window, "_NET_WM_WINDOW_TYPE");
    // A window without a process ID fails here, as an empty optional equals no number.
    return m_x11.value(window, "_NET_WM_PID") == static_cast<std::uint32_t>(m_item.owner().processID)
           && (types.contains(m_x11.atom("_NET_WM_WINDOW_TYPE_POPUP_MENU"))
               || types.contains(m_x11.atom("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU")));
}

} // namespace Pellmora
