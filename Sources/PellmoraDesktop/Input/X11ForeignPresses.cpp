#include <PellmoraDesktop/Input/X11ForeignPresses.h>

#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraDesktop/X11/X11Connection.h>

#include <QGuiApplication>
#include <QWindow>

namespace Pellmora {

X11ForeignPresses::X11ForeignPresses(EventHub& events, const Cursor& cursor, X11Connection& x11)
    : m_events(events)
    , m_cursor(cursor)
    , m_x11(x11)
{
}

X11ForeignPresses::~X11ForeignPresses() = default;

void X11ForeignPresses::start()
{
    if (m_tap)
        return;
    using enum InputEventType;
    m_tap = m_events.addTap({leftMouseDown, rightMouseDown}, [this](const InputEvent& event) {
        // Synthetic presses name their window, and are this program's own doing.
        if (event.sourceProcessID == 0 && !isOverOwnWindow())
            Q_EMIT pressed(event.location);
    });
}

void X11ForeignPresses::stop()
{
    m_tap.reset();
}

QPointF X11ForeignPresses::pointerLocation() const
{
    return m_cursor.location();
}

bool X11ForeignPresses::isOverOwnWindow() const
{
    QSet<xcb_window_t> own;
    for (const QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle())
            own.insert(xcb_window_t(window->winId()));
    }

    // From the root down through the windows that hold the pointer, frames of the window manager among them.
    xcb_window_t window = m_x11.root();
    for (int depth = 0; window != XCB_WINDOW_NONE && depth < 16; ++depth) {
        if (own.contains(window))
            return true;
        const auto pointer = m_x11.reply(xcb_query_pointer_reply, xcb_query_pointer(m_x11.xcb(), window));
        if (!pointer || !pointer->same_screen)
            return false;
        window = pointer->child;
    }
    return false;
}

} // namespace Pellmora
