/*
 * Runs an XCB connection inside Qt's event loop and wraps the requests that other classes share.
 * dispatch() takes events from XCB and emits them as eventReceived, which onRootChange() filters
 * for its callers; it runs when the socket is readable and also around the loop's sleep. Property
 * reads go from value() through values() to bytes(), which needs atom() for the name, and they
 * wait for the server. Requests without a reply, such as those of selectEvents(), stay in XCB's
 * buffer until something flushes it.
 */
#include <PellmoraDesktop/X11/X11Connection.h>

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>

#include <xcb/res.h>
#include <xcb/xfixes.h>

#include <cstring>

namespace Pellmora {
namespace {

/// In 32-bit units. No property that is read here has a reason to be longer.
constexpr std::uint32_t propertyLimit = 0x4000;

xcb_window_t rootOf(xcb_connection_t* xcb, int screenNumber)
{
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    // The iterator starts at screen 0, so screen number 2 takes two steps.
    for (int index = 0; index < screenNumber; ++index)
        xcb_screen_next(&screens);
    return screens.data->root;
}

} // namespace

std::unique_ptr<X11Connection> X11Connection::open()
{
    int screenNumber = 0;
    xcb_connection_t* xcb = xcb_connect(nullptr, &screenNumber);
    // A failed xcb_connect() still gives an object, never null, and it has to be disconnected to
    // be freed.
    if (xcb_connection_has_error(xcb)) {
        xcb_disconnect(xcb);
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(xcb, screenNumber));
}

X11Connection::X11Connection(xcb_connection_t* xcb, int screenNumber)
    : m_xcb(xcb)
    , m_screenNumber(screenNumber)
    , m_root(rootOf(xcb, screenNumber))
    , m_notifier(xcb_get_file_descriptor(xcb), QSocketNotifier::Read)
{
    // XFixes serves only the clients that have named their version.
    if (extension(xcb_xfixes_id))
        xcb_discard_reply(m_xcb, xcb_xfixes_query_version(m_xcb, XCB_XFIXES_MAJOR_VERSION, 0).sequence);

    connect(&m_notifier, &QSocketNotifier::activated, this, [this] { dispatch(xcb_poll_for_event); });

    // Waiting for a reply, or flushing, takes events off the socket where the notifier no longer sees them.
    const auto drain = [this] { dispatch(xcb_poll_for_queued_event); };
    // This is the last moment before the loop sleeps. dispatch() flushes as well, so without it a
    // buffered request could wait until the next event.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, drain);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, drain);
}

X11Connection::~X11Connection()
{
    // The notifier is a member and outlives this body, so it has to stop watching the descriptor
    // before the descriptor is closed.
    m_notifier.setEnabled(false);
    // Disconnecting does not send what is still buffered.
    xcb_flush(m_xcb);
    xcb_disconnect(m_xcb);
}

bool X11Connection::succeeded(xcb_void_cookie_t cookie) const
{
    const XcbPointer<xcb_generic_error_t> error(xcb_request_check(m_xcb, cookie));
    // A broken connection gives no error object either, so the absence of one is not enough to
    // call the request a success.
    return !error && !xcb_connection_has_error(m_xcb);
}

const xcb_query_extension_reply_t* X11Connection::extension(xcb_extension_t& id) const
{
    // XCB keeps this answer and owns it, so it must not be freed or put into an XcbPointer.
    const auto* extension = xcb_get_extension_data(m_xcb, &id);
    return extension && extension->present ? extension : nullptr;
}

std::optional<std::uint32_t> X11Connection::processOf(xcb_window_t window) const
{
    if (!extension(xcb_res_id))
        return std::nullopt;
    // The extension accepts the id of a resource in place of its client, so the window stands for
    // the program that created it.
    const xcb_res_client_id_spec_t wanted{.client = window, .mask = XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto answer = reply(xcb_res_query_client_ids_reply, xcb_res_query_client_ids(m_xcb, 1, &wanted));
    if (!answer || answer->num_ids == 0)
        return std::nullopt;
    return *xcb_res_client_id_value_value(xcb_res_query_client_ids_ids_iterator(answer.get()).data);
}

void X11Connection::selectEvents(xcb_window_t window, std::uint32_t mask) const
{
    xcb_change_window_attributes(m_xcb, window, XCB_CW_EVENT_MASK, &mask);
}

void X11Connection::watchTopLevelWindows() const
{
    // A mask replaces the one this connection had on the root, so property changes are named again
    // here to keep the callbacks of onRootChange() alive.
    selectEvents(m_root, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

void X11Connection::onRootChange(const QByteArray& property, const QObject* receiver, std::function<void()> changed)
{
    selectEvents(m_root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    // The atom is looked up once, when connecting, so that an event costs only comparisons and no
    // round trip.
    connect(this, &X11Connection::eventReceived, receiver,
            [this, wanted = atom(property), changed = std::move(changed)](const xcb_generic_event_t& event) {
                const auto* notice = as<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
                if (notice && notice->window == m_root && notice->atom == wanted)
                    changed();
            });
}

xcb_atom_t X11Connection::atom(const QByteArray& name)
{
    // A new name starts as XCB_ATOM_NONE and stays so if the request fails, which makes the next
    // call ask again. The reference survives the wait because reply() emits no events, whose
    // receivers might add names and move the hash's entries.
    xcb_atom_t& atom = m_atoms[name];
    if (atom == XCB_ATOM_NONE) {
        if (const auto answer = reply(xcb_intern_atom_reply, xcb_intern_atom(m_xcb, 0, name.size(), name.constData())))
            atom = answer->atom;
    }
    return atom;
}

QByteArray X11Connection::bytes(xcb_window_t window, const QByteArray& property)
{
    // The limit counts 32-bit units, so at most 0x4000 * 4 = 65536 bytes come back and a longer
    // property is cut there.
    const auto answer = reply(xcb_get_property_reply,
                              xcb_get_property(m_xcb, 0, window, atom(property), XCB_ATOM_ANY, 0, propertyLimit));
    if (!answer)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(answer.get())),
            xcb_get_property_value_length(answer.get())};
}

QList<std::uint32_t> X11Connection::values(xcb_window_t window, const QByteArray& property)
{
    const QByteArray data = bytes(window, property);
    // The division drops trailing bytes that don't fill a value: 10 bytes give 2 values. A missing
    // property gives an empty list.
    QList<std::uint32_t> values(data.size() / qsizetype(sizeof(std::uint32_t)));
    if (!values.isEmpty())
        std::memcpy(values.data(), data.constData(), values.size() * sizeof(std::uint32_t));
    return values;
}

std::optional<std::uint32_t> X11Connection::value(xcb_window_t window, const QByteArray& property)
{
    const auto all = values(window, property);
    return all.isEmpty() ? std::nullopt : std::optional(all.first());
}

void X11Connection::sendToWindowManager(xcb_window_t window, const QByteArray& message,
                                        const QList<std::uint32_t>& arguments)
{
    xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = atom(message)};
    // The event has room for five values. Further arguments are dropped, and after two arguments
    // the other three stay zero from the initialisation.
    std::copy_n(arguments.begin(), std::min<qsizetype>(arguments.size(), std::ssize(event.data.data32)),
                event.data.data32);
    // The event goes to the root, where the window manager listens with these masks, while its
    // window field names the window that is meant.
    xcb_send_event(m_xcb, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

void X11Connection::dispatch(xcb_generic_event_t* (*next)(xcb_connection_t*))
{
    // A receiver may run an event loop of its own, which leads back here. The outer call then goes
    // on with the queue later, so events are handled one at a time and in order.
    if (m_dispatching)
        return;
    const QScopedValueRollback dispatching(m_dispatching, true);
    // Flushing in each round also sends what the last receiver requested. It gives 0 or less once
    // the connection has failed, which ends the loop.
    while (xcb_flush(m_xcb) > 0) {
        const XcbPointer<xcb_generic_event_t> event(next(m_xcb));
        if (!event)
            break;
        Q_EMIT eventReceived(*event);
    }

    // A closed socket is readable for ever.
    if (xcb_connection_has_error(m_xcb))
        m_notifier.setEnabled(false);
}

} // namespace Pellmora

#include "moc_X11Connection.cpp"
