/*
 * Follows the window that the root's _NET_ACTIVE_WINDOW property names and turns X events into two
 * signals. A change of that property runs refresh(), which moves the event selection to the new
 * window and emits replaced(); events from the followed window go through handle(), which emits
 * changed(). Only the id is kept: isFullScreen() and center() ask the server at the time of the
 * call.
 */
#include <PellmoraDesktop/X11/X11ActiveWindow.h>

#include <PellmoraDesktop/X11/X11Geometry.h>

#include <QGuiApplication>
#include <QWindow>

namespace Pellmora {

X11ActiveWindow::X11ActiveWindow(X11Connection& x11)
    : m_x11(x11)
{
    connect(&m_x11, &X11Connection::eventReceived, this, &X11ActiveWindow::handle);
    m_x11.onRootChange("_NET_ACTIVE_WINDOW", this, [this] { refresh(); });
    refresh();
}

bool X11ActiveWindow::isFullScreen() const
{
    return m_id && m_x11.values(m_id, "_NET_WM_STATE").contains(m_x11.atom("_NET_WM_STATE_FULLSCREEN"));
}

std::optional<QPointF> X11ActiveWindow::center() const
{
    if (!m_id)
        return std::nullopt;
    const auto size = m_x11.reply(xcb_get_geometry_reply, xcb_get_geometry(m_x11.xcb(), m_id));
    // The geometry's own position is relative to the parent, which may be a window manager's
    // frame, so the corner is translated to root coordinates.
    const auto corner =
        m_x11.reply(xcb_translate_coordinates_reply, xcb_translate_coordinates(m_x11.xcb(), m_id, m_x11.root(), 0, 0));
    if (!size || !corner)
        return std::nullopt;
    return X11Geometry::toPoints(QRectF(corner->dst_x, corner->dst_y, size->width, size->height).center());
}

void X11ActiveWindow::handle(const xcb_generic_event_t& event)
{
    const auto* property = X11Connection::as<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
    const auto* frame = X11Connection::as<xcb_configure_notify_event_t>(event, XCB_CONFIGURE_NOTIFY);
    if ((property && property->window == m_id && property->atom == m_x11.atom("_NET_WM_STATE"))
        || (frame && frame->window == m_id))
        Q_EMIT changed();
}

void X11ActiveWindow::refresh()
{
    const xcb_window_t id = m_x11.value(m_x11.root(), "_NET_ACTIVE_WINDOW").value_or(XCB_WINDOW_NONE);
    // While one of our own windows has the focus, an empty property leaves the old id in place and
    // emits nothing.
    if (!id && keyboardIsBorrowed())
        return;

    // An unchanged id may still be a new window: the server hands the ids of a program that ended to the next one.
    if (m_id && m_id != id)
        m_x11.selectEvents(m_id, XCB_EVENT_MASK_NO_EVENT);
    m_id = id;
    // Done for an unchanged id too, since a new window under it has no selection from this
    // connection yet.
    if (m_id)
        m_x11.selectEvents(m_id, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    Q_EMIT replaced();
}

bool X11ActiveWindow::keyboardIsBorrowed() const
{
    const auto focus = m_x11.reply(xcb_get_input_focus_reply, xcb_get_input_focus(m_x11.xcb()));
    // The handle is checked first because winId() would create a native window where there is
    // none.
    return focus && std::ranges::any_of(QGuiApplication::topLevelWindows(), [&](const QWindow* window) {
               return window->handle() && window->winId() == focus->focus;
           });
}

} // namespace Pellmora

#include "moc_X11ActiveWindow.cpp"
