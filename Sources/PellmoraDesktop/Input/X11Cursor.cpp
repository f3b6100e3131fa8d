#include <PellmoraDesktop/Input/X11Cursor.h>

#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraDesktop/X11/X11Geometry.h>

#include <xcb/xfixes.h>

namespace Pellmora {

X11Cursor::X11Cursor(X11Connection& x11)
    : m_x11(x11)
{
}

QPointF X11Cursor::location() const
{
    const auto pointer = m_x11.reply(xcb_query_pointer_reply, xcb_query_pointer(m_x11.xcb(), m_x11.root()));
    return pointer ? X11Geometry::toPoints(QPointF(pointer->root_x, pointer->root_y)) : QPointF();
}

void X11Cursor::warp(QPointF target)
{
    const QPointF before = location();
    if (target == before)
        return;
    const QPoint pixel = X11Geometry::toPixels(target).toPoint();
    xcb_warp_pointer(m_x11.xcb(), XCB_WINDOW_NONE, m_x11.root(), 0, 0, 0, 0, static_cast<std::int16_t>(pixel.x()),
                     static_cast<std::int16_t>(pixel.y()));
    m_warped += location() - before;
}

void X11Cursor::hide()
{
    if (m_hideDepth++ == 0 && m_x11.extension(xcb_xfixes_id))
        xcb_xfixes_hide_cursor(m_x11.xcb(), m_x11.root());
}

void X11Cursor::show()
{
    if (m_hideDepth == 0)
        return;
    --m_hideDepth;
    if (m_hideDepth == 0 && m_x11.extension(xcb_xfixes_id))
        xcb_xfixes_show_cursor(m_x11.xcb(), m_x11.root());
}

} // namespace Pellmora
