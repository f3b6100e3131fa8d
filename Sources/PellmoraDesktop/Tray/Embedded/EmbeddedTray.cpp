/*
 * Owns the screen's tray selection while no other tray does, and keeps an item for each window
 * docked meanwhile. The constructor either claims a free selection or follows its owner's window,
 * and from then on handle() reacts to X events. m_owner tells the two states apart: it is a window
 * while this tray holds the selection and XCB_NONE otherwise. A dock request ends in m_items, from
 * which an entry goes when its window leaves, when its program appears on the bus or when the tray
 * resigns.
 */
#include <PellmoraDesktop/Tray/Embedded/EmbeddedTray.h>

#include <PellmoraDesktop/Tray/TrayRegistry.h>
#include <PellmoraDesktop/X11/Xkb.h>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/xfixes.h>

namespace Pellmora {
namespace {

constexpr std::uint32_t requestDock = 0;
constexpr std::size_t maximumItems = 64;

std::optional<xcb_visualid_t> translucentVisual(const X11Connection& x11)
{
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(x11.xcb()));
    // Relies on the connection's root being among the screens of its setup, as the loop has no
    // other end.
    while (screens.data->root != x11.root())
        xcb_screen_next(&screens);
    for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0; xcb_depth_next(&depths)) {
        if (depths.data->depth == 32 && depths.data->visuals_len > 0)
            return xcb_depth_visuals(depths.data)->visual_id;
    }
    return std::nullopt;
}

} // namespace

// Screen 0 gives the selection _NET_SYSTEM_TRAY_S0. Without the extensions no X event is
// connected, so m_owner stays XCB_NONE and nothing docks.
EmbeddedTray::EmbeddedTray(X11Connection& x11, const TrayRegistry& busItems, TrayDependencies dependencies)
    : m_x11(x11)
    , m_busItems(busItems)
    , m_dependencies(dependencies)
    , m_selection(x11.atom("_NET_SYSTEM_TRAY_S" + QByteArray::number(x11.screenNumber())))
{
    // dock() refuses programs that are on the bus already. This covers the opposite order, where
    // the window came first. Erasing the item gives the window back.
    connect(&busItems, &TrayRegistry::added, this, [this] {
        std::erase_if(m_items, [this](const auto& docked) { return isOnBus(docked.second.processID()); });
    });
    if (!serverCanEmbed())
        return;
    // Kept, because a connection that has failed knows no extension.
    m_ownerChanged = x11.extension(xcb_xfixes_id)->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    // Another tray may come and go at any time. Whenever none is left, this one takes over.
    xcb_xfixes_select_selection_input(x11.xcb(), x11.root(), m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    connect(&m_x11, &X11Connection::eventReceived, this, &EmbeddedTray::handle);
    // Asked after the selection's events were requested, so a change in between still arrives as
    // an event. If the server gives no answer, the tray neither claims nor follows.
    if (const auto other = owner(); other == XCB_NONE)
        claim();
    else if (other)
        follow(*other);
}

EmbeddedTray::~EmbeddedTray()
{
    resign();
}

// Presence alone isn't enough: a client has to say which version of these extensions it speaks
// before it uses their other requests.
bool EmbeddedTray::serverCanEmbed() const
{
    xcb_connection_t* xcb = m_x11.xcb();
    return m_x11.extension(xcb_composite_id) && m_x11.extension(xcb_damage_id) && m_x11.extension(xcb_xfixes_id)
           && m_x11.reply(xcb_composite_query_version_reply, xcb_composite_query_version(xcb, 0, 4))
           && m_x11.reply(xcb_damage_query_version_reply, xcb_damage_query_version(xcb, 1, 1))
           && m_x11.reply(xcb_xfixes_query_version_reply, xcb_xfixes_query_version(xcb, XCB_XFIXES_MAJOR_VERSION, 0));
}

std::optional<xcb_window_t> EmbeddedTray::owner() const
{
    const auto answer = m_x11.reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(m_x11.xcb(), m_selection));
    return answer ? std::optional(answer->owner) : std::nullopt;
}

/// A tray that leaves may give up the selection before its window goes. Until then its programs take no notice of
/// another tray, so this one announces itself again when that window has gone.
void EmbeddedTray::follow(xcb_window_t other)
{
    m_other = other;
    // Brings the DestroyNotify that handle() waits for. The server keeps such a mask for each
    // client, so the other tray's own choice of events is untouched.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_x11.xcb(), other, XCB_CW_EVENT_MASK, &events);
}

void EmbeddedTray::claim()
{
    xcb_connection_t* xcb = m_x11.xcb();
    m_owner = xcb_generate_id(xcb);
    // This window isn't mapped. It owns the selection and receives dock requests, and needs no
    // event mask for them: a message sent with an empty mask goes to the client that created the
    // window.
    xcb_create_window(xcb, 0, m_owner, m_x11.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      0, nullptr);
    // Set before the announcement, so that programs answering it already find the visual to draw
    // translucent icons with.
    if (const auto visual = translucentVisual(m_x11))
        xcb_change_property(xcb, XCB_PROP_MODE_REPLACE, m_owner, m_x11.atom("_NET_SYSTEM_TRAY_VISUAL"),
                            XCB_ATOM_VISUALID, 32, 1, &*visual);
    xcb_set_selection_owner(xcb, m_owner, m_selection, XCB_CURRENT_TIME);
    // The items follow the modifiers.
    Xkb::watchModifiers(m_x11);
    announce(m_owner);
}

/// Programs look for a tray when one announces itself.
void EmbeddedTray::announce(xcb_window_t owner)
{
    const xcb_client_message_event_t announcement{.response_type = XCB_CLIENT_MESSAGE,
                                                  .format = 32,
                                                  .window = m_x11.root(),
                                                  .type = m_x11.atom("MANAGER"),
                                                  .data = {.data32 = {XCB_CURRENT_TIME, m_selection, owner}}};
    // Goes to whoever selected structure events on the root, which is where programs wait for a
    // tray.
    xcb_send_event(m_x11.xcb(), 0, m_x11.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&announcement));
}

void EmbeddedTray::resign()
{
    // The docked windows go back to the root before the tray's window is destroyed. Destroying
    // that window also frees the selection if it still holds it, and the exchange makes a second
    // call harmless.
    m_items.clear();
    if (m_owner != XCB_NONE)
        xcb_destroy_window(m_x11.xcb(), std::exchange(m_owner, XCB_NONE));
}

void EmbeddedTray::handle(const xcb_generic_event_t& event)
{
    const auto* message = X11Connection::as<xcb_client_message_event_t>(event, XCB_CLIENT_MESSAGE);
    // The second value is the request and the third the window to dock. Other requests are
    // ignored.
    if (m_owner != XCB_NONE && message && message->type == m_x11.atom("_NET_SYSTEM_TRAY_OPCODE")
        && message->data.data32[1] == requestDock)
        dock(message->data.data32[2]);

    // The tray that took over announced itself while its programs were still docked here, and they heard nothing.
    // They hear it again once their windows are free.
    const auto* replaced = X11Connection::as<xcb_selection_clear_event_t>(event, XCB_SELECTION_CLEAR);
    if (replaced && replaced->owner == m_owner && m_owner != XCB_NONE) {
        resign();
        if (const xcb_window_t other = owner().value_or(XCB_NONE); other != XCB_NONE) {
            announce(other);
            follow(other);
        }
    }

    const auto* changed = X11Connection::as<xcb_xfixes_selection_notify_event_t>(event, m_ownerChanged);
    // A takeover may have been followed in the branch above already, and the comparison with
    // m_other keeps it from being followed twice.
    if (changed && changed->selection == m_selection && m_owner == XCB_NONE) {
        // When its owner's window goes, the news still names that window, so the server is asked.
        if (const auto other = owner(); other == XCB_NONE)
            claim();
        else if (other && *other != m_other)
            follow(*other);
    }

    const auto* destroyed = X11Connection::as<xcb_destroy_notify_event_t>(event, XCB_DESTROY_NOTIFY);
    // If the other tray gave up the selection first, claim() has run by now and its announcement
    // is repeated here. If its window goes first, m_owner is still XCB_NONE and claim() announces
    // later.
    if (destroyed && destroyed->window == m_other && m_other != XCB_NONE) {
        m_other = XCB_NONE;
        if (m_owner != XCB_NONE)
            announce(m_owner);
    }
}

void EmbeddedTray::dock(xcb_window_t window)
{
    // A missing process ID becomes 0 and is refused, because without one the program couldn't be
    // matched with its items on the bus.
    const auto processID = static_cast<std::int32_t>(m_x11.value(window, "_NET_WM_PID").value_or(0));
    if (processID <= 0 || isOnBus(processID) || m_items.contains(window) || m_items.size() >= maximumItems)
        return;
    // Built in place. A map's nodes don't move, so the item's address holds until it is erased.
    const EmbeddedTrayItem& item = m_items.try_emplace(window, m_x11, window, processID, m_dependencies).first->second;
    connect(&item.window(), &EmbeddedWindow::left, this, [this, window] { m_items.erase(window); });
}

bool EmbeddedTray::isOnBus(std::int32_t processID) const
{
    return std::ranges::count(m_busItems.items(), processID, &TrayRegistration::processID) > 0;
}

} // namespace Pellmora
