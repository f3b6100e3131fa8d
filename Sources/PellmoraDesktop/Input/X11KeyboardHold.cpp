#include <PellmoraDesktop/Input/X11KeyboardHold.h>

#include <PellmoraDesktop/Input/X11Keyboard.h>
#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Clock.h>

#include <QWindow>

namespace Pellmora {

X11KeyboardHold::X11KeyboardHold(X11Connection& connection, Clock& clock)
    : m_connection(connection)
    , m_clock(clock)
{
    QObject::connect(&m_connection, &X11Connection::eventReceived, &m_context,
                     [this](const xcb_generic_event_t& event) { keep(event); });
}

X11KeyboardHold::~X11KeyboardHold()
{
    release();
}

void X11KeyboardHold::hold()
{
    if (m_isHolding)
        return;
    xcb_connection_t* xcb = m_connection.xcb();
    const auto grab =
        m_connection.reply(xcb_grab_keyboard_reply, xcb_grab_keyboard(xcb, 0, m_connection.root(), XCB_CURRENT_TIME,
                                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (!grab || grab->status != XCB_GRAB_STATUS_SUCCESS)
        return;

    // The keys of the shortcut itself are down already; they, their repeats and their releases stay out.
    m_down = X11Keyboard::keysDown(m_connection);
    m_kept.reset();
    m_isHolding = true;
    m_limit = m_tasks.start(releaseLater());
}

void X11KeyboardHold::keep(const xcb_generic_event_t& event)
{
    const int type = X11Connection::typeOf(event);
    if (!m_isHolding || (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE))
        return;
    const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
    if (type == XCB_KEY_PRESS) {
        const bool repeats = m_down[key.detail];
        m_down[key.detail] = true;
        if (repeats && !m_kept[key.detail])
            return;
        m_kept[key.detail] = true;
    } else {
        const bool wasKept = m_kept[key.detail];
        m_down[key.detail] = m_kept[key.detail] = false;
        if (!wasKept)
            return;
    }
    m_events.push_back(key);
}

void X11KeyboardHold::handTo(QWindow& window)
{
    if (!m_isHolding)
        return;
    xcb_connection_t* xcb = m_connection.xcb();
    const auto target = static_cast<xcb_window_t>(window.winId());
    for (xcb_key_press_event_t event : std::exchange(m_events, {})) {
        event.event = target;
        event.child = XCB_WINDOW_NONE;
        event.event_x = event.event_y = 0;
        event.same_screen = 1;
        xcb_send_event(xcb, 0, target, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&event));
    }
    // After the kept keys, on the same connection, so that the keys typed from now on come after them.
    release();
}

void X11KeyboardHold::release()
{
    m_limit = {};
    letGo();
}

void X11KeyboardHold::letGo()
{
    m_events.clear();
    if (!std::exchange(m_isHolding, false))
        return;
    xcb_ungrab_keyboard(m_connection.xcb(), XCB_CURRENT_TIME);
    xcb_flush(m_connection.xcb());
}

Task<> X11KeyboardHold::releaseLater()
{
    co_await m_clock.sleep(longestHold);
    letGo();
}

} // namespace Pellmora
