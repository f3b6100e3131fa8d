#include <PellmoraDesktop/Tray/StandInWindow.h>

#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {
namespace {

/// How long the tray may take to move the window for the click.
constexpr auto moveWait = 2s;
/// How long the program may take to answer the click when it opens no menu.
constexpr auto answerWait = 1s;

} // namespace

StandInWindow::StandInWindow(X11Connection& x11, Clock& clock, xcb_window_t window, std::int32_t programID)
    : m_x11(x11)
    , m_clock(clock)
    , m_window(window)
    , m_programID(programID)
{
    connect(&x11, &X11Connection::eventReceived, this, &StandInWindow::handle);
}

void StandInWindow::expectMove()
{
    const auto geometry = m_x11.reply(xcb_get_geometry_reply, xcb_get_geometry(m_x11.xcb(), m_window));
    if (!geometry || geometry->root == XCB_NONE)
        return;
    if (!m_place) {
        m_place = QPoint(geometry->x, geometry->y);
        m_hasMoved = false;
    }
    // Another program's window keeps the events that it asked for itself; these come to us besides. The tray moves the
    // window as soon as it hears of the click, so the server must have heard of this first.
    m_x11.selectEvents(m_window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    m_x11.watchTopLevelWindows();
    std::ignore = m_x11.reply(xcb_get_input_focus_reply, xcb_get_input_focus(m_x11.xcb()));
    m_alarm = m_clock.schedule(m_clock.now() + moveWait, [this] {
        if (!m_hasMoved)
            m_place.reset();
    });
}

void StandInWindow::handle(const xcb_generic_event_t& event)
{
    if (!m_place)
        return;
    const auto* configured = X11Connection::as<xcb_configure_notify_event_t>(event, XCB_CONFIGURE_NOTIFY);
    if (configured && configured->window == m_window && QPoint(configured->x, configured->y) != *m_place
        && !std::exchange(m_hasMoved, true))
        m_alarm = m_clock.schedule(m_clock.now() + answerWait, [this] { putBack(); });

    const auto* mapped = X11Connection::as<xcb_map_notify_event_t>(event, XCB_MAP_NOTIFY);
    if (mapped && m_hasMoved && mapped->override_redirect
        && m_x11.value(mapped->window, "_NET_WM_PID") == static_cast<std::uint32_t>(m_programID))
        putBack();
}

void StandInWindow::putBack()
{
    m_alarm.reset();
    const auto place = std::exchange(m_place, std::nullopt);
    if (!place || !std::exchange(m_hasMoved, false))
        return;
    const std::array<std::uint32_t, 2> position{static_cast<std::uint32_t>(place->x()),
                                                static_cast<std::uint32_t>(place->y())};
    xcb_configure_window(m_x11.xcb(), m_window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position.data());
    xcb_flush(m_x11.xcb());
}

} // namespace Pellmora
