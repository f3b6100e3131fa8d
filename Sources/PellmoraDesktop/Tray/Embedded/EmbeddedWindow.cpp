/*
 * Moves another program's window into a holder window of ours, reads its pixels and posts pointer
 * events to it. After the constructor, X events drive the work through handle(): damage means that
 * a new picture is due, a property change brings the time for a waiting click, and a leaving
 * pointer ends a stay in the host. layAt() and withdraw() move the holder between a window of ours
 * and a place off the screen, and m_host is set just while it is laid. Once m_hasLeft is set, the
 * destructor no longer moves the program's window.
 */
#include <PellmoraDesktop/Tray/Embedded/EmbeddedWindow.h>

#include <PellmoraDesktop/X11/X11Geometry.h>

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/xfixes.h>

#include <utility>

namespace Pellmora {
namespace {

// Used for both coordinates. The root begins at 0, so a holder of 44 pixels ends at -956 and shows
// nowhere.
constexpr std::int16_t outOfSight = -1000;

/// The message that tells a window where it has been put.
constexpr std::uint32_t embeddedNotify = 0;

} // namespace

EmbeddedWindow::EmbeddedWindow(X11Connection& x11, xcb_window_t window, std::uint16_t side)
    : m_x11(x11)
    , m_xcb(x11.xcb())
    , m_window(window)
    , m_holder(xcb_generate_id(m_xcb))
    , m_damage(xcb_generate_id(m_xcb))
    , m_side(side)
    // Kept, because a connection that has failed knows no extension.
    , m_damageNotify(x11.extension(xcb_damage_id) ? x11.extension(xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY : -1)
{
    connect(&x11, &X11Connection::eventReceived, this, &EmbeddedWindow::handle);

    const std::uint32_t overridesRedirect = true;
    // The values must follow the order of their mask bits, override-redirect first. The events
    // feed handle(): substructure events tell of the window's leaving and its wish to be mapped,
    // property changes bring the time, and leave events the pointer's going.
    const std::array attributes{overridesRedirect,
                                std::uint32_t{XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
                                              | XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_LEAVE_WINDOW}};
    xcb_create_window(m_xcb, XCB_COPY_FROM_PARENT, m_holder, x11.root(), outOfSight, outOfSight, side, side, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                      attributes.data());
    // A window inside an unmapped parent isn't viewable, and then its pixels couldn't be named for
    // picture().
    xcb_map_window(m_xcb, m_holder);

    // Checked, because the program may have destroyed its window since it asked to be docked.
    if (x11.succeeded(xcb_reparent_window_checked(m_xcb, window, m_holder, 0, 0))) {
        embed();
    } else {
        m_hasLeft = true;
        // Queued, because nobody can have connected to the signal before the constructor returns.
        QMetaObject::invokeMethod(this, &EmbeddedWindow::left, Qt::QueuedConnection);
    }
}

EmbeddedWindow::~EmbeddedWindow()
{
    // Comes first, so that the holder is out of the host and the event filter removed before
    // anything is torn down.
    withdraw();
    xcb_damage_destroy(m_xcb, m_damage);
    xcb_composite_unredirect_window(m_xcb, m_window, XCB_COMPOSITE_REDIRECT_MANUAL);
    xcb_change_save_set(m_xcb, XCB_SET_MODE_DELETE, m_window);
    if (!m_hasLeft) {
        // Reparenting maps a window again that was mapped, so without this it would turn up on the
        // desktop. A window that has left is skipped, or it would be torn from its new parent.
        xcb_unmap_window(m_xcb, m_window);
        xcb_reparent_window(m_xcb, m_window, m_x11.root(), 0, 0);
    }
    // Last, since destroying the holder destroys whatever is still inside it.
    xcb_destroy_window(m_xcb, m_holder);
}

void EmbeddedWindow::embed()
{
    // Should we crash, the window survives, and without turning up on the desktop.
    xcb_xfixes_change_save_set(m_xcb, XCB_XFIXES_SAVE_SET_MODE_INSERT, XCB_XFIXES_SAVE_SET_TARGET_ROOT,
                               XCB_XFIXES_SAVE_SET_MAPPING_UNMAP, m_window);
    // A redirected window keeps its pixels wherever it lies.
    xcb_composite_redirect_window(m_xcb, m_window, XCB_COMPOSITE_REDIRECT_MANUAL);
    // At this level the server reports once when the damage stops being empty, and then stays
    // quiet until picture() empties it.
    xcb_damage_create(m_xcb, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const std::array<std::uint32_t, 2> size{m_side, m_side};
    // The size lasts: the holder redirects its children's requests, and handle() doesn't act on
    // the program's own attempts to resize.
    xcb_configure_window(m_xcb, m_window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size.data());

    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = m_window,
                                             .type = m_x11.atom("_XEMBED"),
                                             .data = {.data32 = {XCB_CURRENT_TIME, embeddedNotify, 0, m_holder, 0}}};
    xcb_send_event(m_xcb, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_map_window(m_xcb, m_window);
}

QImage EmbeddedWindow::picture()
{
    // Emptied before the pixels are read. Anything drawn in between is then reported anew, where
    // the opposite order would lose it.
    xcb_damage_subtract(m_xcb, m_damage, XCB_NONE, XCB_NONE);
    const xcb_pixmap_t pixmap = xcb_generate_id(m_xcb);
    // A name stands for the pixmap the window has at that moment, so each picture takes a new one.
    // If the window isn't viewable, naming fails, the image request gets no reply and the result
    // is null.
    xcb_composite_name_window_pixmap(m_xcb, m_window, pixmap);
    const auto pixels = m_x11.reply(xcb_get_image_reply,
                                    xcb_get_image(m_xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, m_side, m_side, ~0U));
    xcb_free_pixmap(m_xcb, pixmap);

    constexpr int bytesPerPixel = 4;
    // A side of 44 gives 1936 pixels and must bring 7744 bytes. A window with 2 bytes per pixel
    // brings 3872 and is refused, as the loop and the image format below count on 4.
    const std::size_t pixelCount = std::size_t{m_side} * m_side;
    if (!pixels || std::cmp_not_equal(xcb_get_image_data_length(pixels.get()), pixelCount * bytesPerPixel))
        return {};
    QImage image(xcb_get_image_data(pixels.get()), m_side, m_side, QImage::Format_ARGB32_Premultiplied);
    if (pixels->depth != 32) { // The byte that would be the opacity is undefined.
        // qRgb sets the opacity to 255, so 0x00336699 becomes 0xff336699 and the colours stay.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), pixelCount))
            pixel |= qRgb(0, 0, 0);
    }
    // The image merely borrows the reply's bytes, which are freed on return, so the caller gets a
    // copy of its own.
    return image.copy();
}

void EmbeddedWindow::click(std::uint8_t button, QPoint position)
{
    // Without a time, every second click would count as a double click. The server tells its time when a property
    // changes.
    m_clicks.append({button, position});
    // Appending nothing leaves the property as it was but still raises an event with the time. One
    // change per click, answered in order, lets handle() send the oldest waiting click each time.
    xcb_change_property(m_xcb, XCB_PROP_MODE_APPEND, m_holder, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
}

bool EmbeddedWindow::readsSentClicks() const
{
    // The mask joins what all clients selected on the window, and this class selects nothing on
    // it. No answer counts as not reading.
    const auto attributes = m_x11.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(m_xcb, m_window));
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_BUTTON_PRESS) != 0;
}

void EmbeddedWindow::layAt(QPoint topLeft)
{
    // The middle decides which window is meant: a square of 44 pixels at (100, 0) is looked up at
    // (122, 22). Qt wants that in points.
    const QPoint middle = topLeft + QPoint(m_side / 2, m_side / 2);
    QWindow* host = QGuiApplication::topLevelAt(X11Geometry::toPoints(middle).toPoint());
    if (m_hasLeft || (host == m_host && topLeft == m_place))
        return;
    // Happens even if no window of ours is there, so the holder doesn't linger at its former
    // place.
    withdraw();
    if (!host)
        return;
    // A child is placed relative to its parent. If this fails, the holder is already out of sight
    // and stays there.
    const auto origin =
        m_x11.reply(xcb_translate_coordinates_reply, xcb_translate_coordinates(m_xcb, m_x11.root(), host->winId(),
                                                                               static_cast<std::int16_t>(topLeft.x()),
                                                                               static_cast<std::int16_t>(topLeft.y())));
    if (!origin)
        return;
    xcb_reparent_window(m_xcb, m_holder, host->winId(), origin->dst_x, origin->dst_y);
    // Redirected, the holder draws nothing and hides nothing, so the host shows through it as before.
    if (!m_x11.succeeded(xcb_composite_redirect_window_checked(m_xcb, m_holder, XCB_COMPOSITE_REDIRECT_MANUAL))) {
        // Unredirected, it would cover part of the host. m_host isn't set yet, so withdraw() would
        // do nothing here.
        xcb_reparent_window(m_xcb, m_holder, m_x11.root(), outOfSight, outOfSight);
        return;
    }
    m_host = host;
    m_place = topLeft;
    // A window that is destroyed takes its children with it.
    host->installEventFilter(this);
}

void EmbeddedWindow::withdraw(bool unlessPointedAt)
{
    if (!m_host)
        return;
    if (unlessPointedAt) {
        // Positions count from the holder's corner, so with a side of 44 the last one inside is
        // 43. Without an answer the window is withdrawn.
        const auto pointer = m_x11.reply(xcb_query_pointer_reply, xcb_query_pointer(m_xcb, m_holder));
        if (pointer && pointer->same_screen && pointer->win_x >= 0 && pointer->win_y >= 0 && pointer->win_x < m_side
            && pointer->win_y < m_side)
            return;
    }
    m_host->removeEventFilter(this);
    m_host = nullptr;
    // Pairs with layAt(), which redirects again next time. The server allows a window one manual
    // redirection at a time.
    xcb_composite_unredirect_window(m_xcb, m_holder, XCB_COMPOSITE_REDIRECT_MANUAL);
    // Waits, so that the host may be destroyed as soon as this returns.
    std::ignore = m_x11.succeeded(xcb_reparent_window_checked(m_xcb, m_holder, m_x11.root(), outOfSight, outOfSight));
}

bool EmbeddedWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt can destroy the native window while its QWindow lives on, and this event comes just
    // before that, while the holder can still be saved.
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
               == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        withdraw();
    return QObject::eventFilter(watched, event);
}

void EmbeddedWindow::send(Click click, xcb_timestamp_t time)
{
    const auto [button, position] = click;
    // Inside the window the click falls in the middle, at 22 for a side of 44. The root
    // coordinates carry the caller's place instead, and by those a program can put its menu
    // elsewhere.
    const auto middle = static_cast<std::int16_t>(m_side / 2);
    const auto rootX = static_cast<std::int16_t>(position.x());
    const auto rootY = static_cast<std::int16_t>(position.y());
    // With an empty mask the event goes to the client that created the window, whatever it
    // selected.
    const auto post = [this](const auto& event) {
        xcb_send_event(m_xcb, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    };

    // Some programs take a click only while the pointer is said to be on their window.
    const auto crossing = [&](std::uint8_t type) {
        constexpr std::uint8_t sameScreen = 2;
        // Enter and leave events share one layout, so this serves for both.
        return xcb_enter_notify_event_t{.response_type = type,
                                        .detail = XCB_NOTIFY_DETAIL_NONLINEAR,
                                        .time = time,
                                        .root = m_x11.root(),
                                        .event = m_window,
                                        .root_x = rootX,
                                        .root_y = rootY,
                                        .event_x = middle,
                                        .event_y = middle,
                                        .mode = XCB_NOTIFY_MODE_NORMAL,
                                        .same_screen_focus = sameScreen};
    };
    const auto press = [&](std::uint8_t type) {
        return xcb_button_press_event_t{.response_type = type,
                                        .detail = button,
                                        .time = time,
                                        .root = m_x11.root(),
                                        .event = m_window,
                                        .root_x = rootX,
                                        .root_y = rootY,
                                        .event_x = middle,
                                        .event_y = middle,
                                        .same_screen = true};
    };
    // Button 3 becomes enter, press 3, release 3 and leave, all with the same time.
    post(crossing(XCB_ENTER_NOTIFY));
    post(press(XCB_BUTTON_PRESS));
    post(press(XCB_BUTTON_RELEASE));
    post(crossing(XCB_LEAVE_NOTIFY));
}

void EmbeddedWindow::handle(const xcb_generic_event_t& event)
{
    // Every embedded window hears all of the connection's events, so each branch compares the IDs
    // with its own.
    const auto* damaged = X11Connection::as<xcb_damage_notify_event_t>(event, m_damageNotify);
    if (damaged && damaged->damage == m_damage)
        Q_EMIT drew();

    const auto* property = X11Connection::as<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
    if (property && property->window == m_holder && !m_clicks.isEmpty())
        send(m_clicks.takeFirst(), property->time);

    // Going from the holder into the program's window inside it also counts as leaving for X, with
    // the detail "inferior", and must not withdraw it.
    const auto* leaving = X11Connection::as<xcb_leave_notify_event_t>(event, XCB_LEAVE_NOTIFY);
    // A grab that the program takes moves the pointer nowhere.
    if (leaving && leaving->event == m_holder && leaving->detail != XCB_NOTIFY_DETAIL_INFERIOR
        && leaving->mode != XCB_NOTIFY_MODE_GRAB)
        withdraw();

    const auto* wantsMapping = X11Connection::as<xcb_map_request_event_t>(event, XCB_MAP_REQUEST);
    // The holder redirects mapping, so the program's own attempt arrives as a request and has no
    // effect until it is repeated here. The redirecting client's requests are carried out
    // directly.
    if (wantsMapping && wantsMapping->window == m_window)
        xcb_map_window(m_xcb, m_window);

    const auto* destroyed = X11Connection::as<xcb_destroy_notify_event_t>(event, XCB_DESTROY_NOTIFY);
    const auto* reparented = X11Connection::as<xcb_reparent_notify_event_t>(event, XCB_REPARENT_NOTIFY);
    // The constructor's own move into the holder is reported too, but names the holder as parent
    // and so doesn't count.
    const bool hasLeft = (destroyed && destroyed->window == m_window)
                         || (reparented && reparented->event == m_holder && reparented->parent != m_holder);
    // The exchange lets the signal out once. It has to stay the last step, because the tray
    // answers it by erasing the item and this object with it.
    if (hasLeft && !std::exchange(m_hasLeft, true))
        Q_EMIT left();
}

} // namespace Pellmora

#include "moc_EmbeddedWindow.cpp"
