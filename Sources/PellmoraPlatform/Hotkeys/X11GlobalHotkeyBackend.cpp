/*
 * Grabs keys on the root window and turns the X server's key events into one key-down and one
 * release callback per hold. Registering first installs the event handler, then grabs the key
 * under each lock state. Events pass through `handle`, which lets `beginHold` and `endHold` track
 * the one key that is down, and then queues the callback. Requests are checked synchronously, so a
 * refusal surfaces as an exception in the call that caused it. `finish` removes the handler once
 * no grab is left.
 */
#include <PellmoraPlatform/Hotkeys/X11GlobalHotkeyBackend.h>

#include <PellmoraDesktop/Input/KeyCodes.h>
#include <PellmoraDesktop/X11/Xkb.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyError.h>

#include <array>
#include <utility>

namespace Pellmora {

namespace {

using Kind = GlobalHotkeyError::Kind;

constexpr int success = 0;
// Negative, so it can't be confused with an X error code, which is an unsigned byte.
constexpr int invalidParameter = -50;

constexpr std::uint16_t capsLock = XCB_MOD_MASK_LOCK;
// X has a fixed bit for Caps Lock but none for Num Lock, which is taken to be on Mod2, its usual
// place.
constexpr std::uint16_t numLock = XCB_MOD_MASK_2;

/// A grab matches its modifiers exactly, so a combination is grabbed once for each state of the lock keys.
constexpr std::array<std::uint16_t, 4> lockStates{0, capsLock, numLock, capsLock | numLock};

/// The bits of an event's state that tell combinations apart: neither locks, nor buttons, nor the layout group.
constexpr std::uint16_t significantState = 0xFF & ~(capsLock | numLock);

// Command becomes Mod4 and option Mod1, so command with shift gives 64 | 1 = 65.
std::uint16_t maskOf(ShortcutModifiers modifiers)
{
    const auto bit = [modifiers](ShortcutModifiers modifier, int mask) {
        return modifiers.contains(modifier) ? mask : 0;
    };
    return static_cast<std::uint16_t>(
        bit(ShortcutModifiers::command, XCB_MOD_MASK_4) | bit(ShortcutModifiers::option, XCB_MOD_MASK_1)
        | bit(ShortcutModifiers::control, XCB_MOD_MASK_CONTROL) | bit(ShortcutModifiers::shift, XCB_MOD_MASK_SHIFT));
}

int statusOf(xcb_connection_t* xcb, xcb_void_cookie_t cookie)
{
    const XcbPointer<xcb_generic_error_t> error(xcb_request_check(xcb, cookie));
    return error ? error->error_code : success;
}

/// Left to itself the server repeats a held key as pairs of release and press. With this it repeats only the press.
bool suppressRepeatedReleases(X11Connection& connection)
{
    if (!Xkb::use(connection))
        return false;

    xcb_connection_t* xcb = connection.xcb();
    constexpr auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The flag is passed twice, as the bit to change and as its new value. The reply tells which
    // flags are now in force, so a server that ignores the request is noticed.
    const auto flags = connection.reply(xcb_xkb_per_client_flags_reply,
                                        xcb_xkb_per_client_flags(xcb, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0));
    return flags && (flags->value & flag);
}

} // namespace

X11GlobalHotkeyBackend::X11GlobalHotkeyBackend(X11Connection& connection)
    : m_connection(connection)
{
}

X11GlobalHotkeyBackend::~X11GlobalHotkeyBackend()
{
    // Grabs belong to the connection, which is only borrowed here, so they would outlast this
    // object.
    for (const auto& [id, grab] : m_grabs)
        std::ignore = ungrabKey(grab);
}

void X11GlobalHotkeyBackend::setCallbacks(Callbacks callbacks)
{
    m_callbacks = std::move(callbacks);
    const xcb_void_cookie_t marker = xcb_no_operation_checked(m_connection.xcb());
    // Waits until the server has processed the marker. Events from before it carry a lower
    // sequence number, which `handle` uses to tell them apart.
    std::ignore = m_connection.succeeded(marker);
    m_acceptsEventsFrom = marker.sequence;
}

void X11GlobalHotkeyBackend::registerShortcut(const KeyShortcut& shortcut, ID id)
{
    const std::optional<std::uint8_t> key = KeyCodes::toX11(shortcut.keyCode);
    if (!key || m_grabs.contains(id))
        throw GlobalHotkeyError(Kind::registrationFailed, invalidParameter);

    // Comes before the grab, so that no key is taken from other programs when its events can't be
    // handled.
    installHandler();
    const Grab grab{*key, maskOf(shortcut.modifiers)};
    if (const int status = grabKey(grab); status != success) {
        std::ignore = ungrabKey(grab); // Some of its lock states may have been free.
        throw GlobalHotkeyError(Kind::registrationFailed, status);
    }
    m_grabs.emplace(id, grab);
}

void X11GlobalHotkeyBackend::unregister(ID id)
{
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end())
        return;
    // On failure the grab stays listed, so a later call can try again.
    if (const int status = ungrabKey(found->second); status != success)
        throw GlobalHotkeyError(Kind::unregistrationFailed, status);
    m_grabs.erase(found);
}

void X11GlobalHotkeyBackend::finish()
{
    if (!m_grabs.empty())
        return;
    // Emptying the handle lets `installHandler` connect again at the next registration.
    QObject::disconnect(std::exchange(m_handler, {}));
    m_hold.reset();
}

void X11GlobalHotkeyBackend::installHandler()
{
    if (m_handler)
        return;
    if (!suppressRepeatedReleases(m_connection))
        throw GlobalHotkeyError(Kind::handlerFailed, XCB_IMPLEMENTATION);
    m_handler = QObject::connect(&m_connection, &X11Connection::eventReceived, &m_context,
                                 [this](const xcb_generic_event_t& event) { handle(event); });
}

int X11GlobalHotkeyBackend::grabKey(Grab grab)
{
    xcb_connection_t* xcb = m_connection.xcb();
    for (const std::uint16_t locks : lockStates) {
        // With both modes asynchronous, a press doesn't freeze the keyboard or pointer until the
        // client allows events again.
        const auto request = xcb_grab_key_checked(xcb, false, m_connection.root(), grab.modifiers | locks, grab.key,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (const int status = statusOf(xcb, request); status != success)
            return status;
    }
    return success;
}

int X11GlobalHotkeyBackend::ungrabKey(Grab grab)
{
    xcb_connection_t* xcb = m_connection.xcb();
    for (const std::uint16_t locks : lockStates) {
        const auto request = xcb_ungrab_key_checked(xcb, grab.key, m_connection.root(), grab.modifiers | locks);
        if (const int status = statusOf(xcb, request); status != success)
            return status;
    }
    return success;
}

void X11GlobalHotkeyBackend::handle(const xcb_generic_event_t& event)
{
    // Events sent by other clients have the top bit of the type set, so they match neither type.
    const bool isDown = event.response_type == XCB_KEY_PRESS;
    if (!isDown && event.response_type != XCB_KEY_RELEASE)
        return;

    const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
    // The hold is updated even for stale events or without a callback; otherwise a missed release
    // would block later presses.
    const std::optional<ID> id = isDown ? beginHold(key) : endHold(key);
    // The signed difference survives the counter's wrap: with a marker of 4294967295, event 2
    // gives 3 and is accepted, while event 4294967294 gives -1 and is stale.
    const bool isStale = static_cast<std::int32_t>(event.full_sequence - m_acceptsEventsFrom) < 0;
    const auto& callback = isDown ? m_callbacks.onKeyDown : m_callbacks.onPressed;
    // The callback is copied, so a delivery already queued still calls the old one after
    // `setCallbacks`. `GlobalHotkeyService` catches these by its generation.
    if (id && m_grabs.contains(*id) && !isStale && callback)
        QMetaObject::invokeMethod(&m_context, [callback, id = *id] { callback(id); }, Qt::QueuedConnection);
}

/// While a grabbed key is down the whole keyboard reports to us, so further presses are repeats or other keys.
std::optional<GlobalHotkeyBackend::ID> X11GlobalHotkeyBackend::beginHold(const xcb_key_press_event_t& press)
{
    if (m_hold)
        return std::nullopt;

    // Control and Mod1 with Caps Lock on arrive as 4 | 8 | 2 = 14; without the lock bit that is
    // 12, the mask that was stored.
    const Grab pressed{press.detail, static_cast<std::uint16_t>(press.state & significantState)};
    for (const auto& [id, grab] : m_grabs) {
        if (grab == pressed) {
            m_hold = Hold{press.detail, id};
            return id;
        }
    }
    return std::nullopt;
}

/// Goes by the key alone: people often let go of the modifiers first.
std::optional<GlobalHotkeyBackend::ID> X11GlobalHotkeyBackend::endHold(const xcb_key_release_event_t& release)
{
    if (!m_hold || m_hold->key != release.detail)
        return std::nullopt;
    // Clears the hold and returns its id, so the next press can start a new one.
    return std::exchange(m_hold, std::nullopt)->id;
}

} // namespace Pellmora
