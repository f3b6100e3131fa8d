#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace Pellmora {

struct XcbDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

/// Owns a reply, event or error that XCB handed out.
template <typename T>
using XcbPointer = std::unique_ptr<T, XcbDeleter>;

/// A connection to the X server, served by the main event loop. It is separate from Qt's, so that the events selected
/// and the keys grabbed here don't disturb Qt's own. Requests are flushed before the loop goes to sleep.
class X11Connection final : public QObject {
    Q_OBJECT

public:
    /// Connects to the display that the environment names; null when there is none. Needs the application object.
    [[nodiscard]] static std::unique_ptr<X11Connection> open();
    ~X11Connection() override;

    [[nodiscard]] xcb_connection_t* xcb() const { return m_xcb; }
    [[nodiscard]] xcb_window_t root() const { return m_root; }
    [[nodiscard]] int screenNumber() const { return m_screenNumber; }

    /// Waits for a reply, which is null when the request failed: `reply(xcb_query_pointer_reply, cookie)`.
    template <typename Reply, typename Cookie>
    [[nodiscard]] XcbPointer<Reply> reply(Reply* (*receive)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                                          Cookie cookie) const
    {
        xcb_generic_error_t* error = nullptr;
        XcbPointer<Reply> result(receive(m_xcb, cookie, &error));
        std::free(error);
        return result;
    }

    /// Waits for the outcome of a request made with a `_checked` function.
    [[nodiscard]] bool succeeded(xcb_void_cookie_t cookie) const;

    /// Null when the server lacks the extension, whose requests would then close the connection.
    [[nodiscard]] const xcb_query_extension_reply_t* extension(xcb_extension_t& id) const;

    /// Replaces the events that this connection gets from a window other than the root.
    void selectEvents(xcb_window_t window, std::uint32_t mask) const;

    /// From now on, the events also tell of every top-level window that appears, moves or goes.
    void watchTopLevelWindows() const;

    /// Calls `changed` after each change of one of the root window's properties, for as long as `receiver` lives.
    void onRootChange(const QByteArray& property, const QObject* receiver, std::function<void()> changed);

    [[nodiscard]] xcb_atom_t atom(const QByteArray& name);

    /// A property as bytes, as 32-bit values, or as its first such value. Empty when the property or window is missing.
    [[nodiscard]] QByteArray bytes(xcb_window_t window, const QByteArray& property);
    [[nodiscard]] QList<std::uint32_t> values(xcb_window_t window, const QByteArray& property);
    [[nodiscard]] std::optional<std::uint32_t> value(xcb_window_t window, const QByteArray& property);

    /// The process that created the window, as the server knows it, where a sandboxed program would name the one inside
    /// its sandbox. Nothing when the server can't tell.
    [[nodiscard]] std::optional<std::uint32_t> processOf(xcb_window_t window) const;

    /// Asks the window manager to do something to a window.
    void sendToWindowManager(xcb_window_t window, const QByteArray& message, const QList<std::uint32_t>& arguments);

    /// The event's code, whether the server or a client sent it.
    [[nodiscard]] static int typeOf(const xcb_generic_event_t& event) { return event.response_type & 0x7F; }

    /// The event as its own structure if it has the given code, else null.
    template <typename Event>
    [[nodiscard]] static const Event* as(const xcb_generic_event_t& event, int code)
    {
        return typeOf(event) == code ? reinterpret_cast<const Event*>(&event) : nullptr;
    }

Q_SIGNALS:
    /// The event lives only as long as the emission.
    void eventReceived(const xcb_generic_event_t& event);

private:
    X11Connection(xcb_connection_t* xcb, int screenNumber);

    void dispatch(xcb_generic_event_t* (*next)(xcb_connection_t*));

    xcb_connection_t* m_xcb;
    int m_screenNumber;
    xcb_window_t m_root;
    QSocketNotifier m_notifier;
    QHash<QByteArray, xcb_atom_t> m_atoms;
    bool m_dispatching = false;
};

} // namespace Pellmora
