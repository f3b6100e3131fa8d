/*
 * Takes volume key presses through synchronous grabs and hears brightness keys as raw XInput2
 * presses. Both begin with connect(), which opens the connection once and reads the key codes that
 * grabbing and event matching rely on. Events arrive in handle(): a grabbed press is kept in
 * m_waiting and signalled, and the keyboard goes on once allow() is called, be it through
 * answer(), the time limit, a further press or the release of the grabs. Key codes belong to a
 * layout, so a mapping change releases the grabs before the codes are read anew.
 */
#include <PellmoraDesktop/Input/X11MediaKeys.h>

#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Literals.h>

#include <xcb/xinput.h>

#include <algorithm>
#include <array>

namespace Pellmora {

namespace {

constexpr xcb_keysym_t raiseVolume = 0x1008FF13;
constexpr xcb_keysym_t lowerVolume = 0x1008FF11;
constexpr xcb_keysym_t muteVolume = 0x1008FF12;
constexpr xcb_keysym_t brightnessUp = 0x1008FF02;
constexpr xcb_keysym_t brightnessDown = 0x1008FF03;

/// The keyboard waits for our answer only this long, so that a stalled answer never locks it.
constexpr auto answerLimit = 500ms;

// Both bits must be down, as handle() compares against the whole mask. Shift is 1 and Mod1 is 8,
// so the mask is 9; Shift with Mod2 gives 17, of which only 1 is left, and the press is not fine.
constexpr std::uint16_t fineModifiers = XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT;

} // namespace

X11MediaKeys::X11MediaKeys(Clock& clock)
    : m_clock(clock)
{
}

X11MediaKeys::~X11MediaKeys()
{
    // Both calls return at once when nothing was grabbed or selected, so m_x11 may still be null
    // here.
    releaseVolumeKeys();
    stopListeningToBrightnessKeys();
}

bool X11MediaKeys::connect()
{
    if (m_x11)
        return true;
    m_x11 = X11Connection::open();
    if (!m_x11)
        return false;
    // A mapping that cannot be read does not fail connect(). The code lists stay empty, and
    // grabVolumeKeys() then returns false.
    readKeyCodes();
    QObject::connect(m_x11.get(), &X11Connection::eventReceived, this,
                     [this](const xcb_generic_event_t& event) { handle(event); });
    return true;
}

/// Another layout may put the keys on other codes.
void X11MediaKeys::remap()
{
    // The release clears m_grabbed, so its value is saved first. It must also come before
    // readKeyCodes(), because m_volumeCodes is the only record of which codes to ungrab.
    const bool grabbed = m_grabbed;
    releaseVolumeKeys();
    readKeyCodes();
    if (grabbed && !grabVolumeKeys())
        Q_EMIT volumeKeysLost();
}

void X11MediaKeys::readKeyCodes()
{
    m_volumeCodes.clear();
    m_brightnessCodes.clear();
    const xcb_setup_t* setup = xcb_get_setup(m_x11->xcb());
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto mapping =
        m_x11->reply(xcb_get_keyboard_mapping_reply, xcb_get_keyboard_mapping(m_x11->xcb(), setup->min_keycode, count));
    if (!mapping)
        return;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // The reply is one flat array with perCode symbols for each code. With a lowest code of 8 and
    // 7 symbols per code, index 16 belongs to code 8 + 16 / 7 = 10.
    for (int index = 0; index < count * perCode; ++index) {
        const auto code = static_cast<xcb_keycode_t>(setup->min_keycode + index / perCode);
        switch (symbols[index]) {
        case raiseVolume: m_volumeCodes.push_back({code, VolumeKey::up}); break;
        case lowerVolume: m_volumeCodes.push_back({code, VolumeKey::down}); break;
        case muteVolume: m_volumeCodes.push_back({code, VolumeKey::mute}); break;
        // Both directions share a list, since brightnessKeyPressed() does not tell them apart.
        case brightnessUp:
        case brightnessDown: m_brightnessCodes.push_back(code); break;
        default: break;
        }
    }
}

bool X11MediaKeys::grabVolumeKeys()
{
    if (m_grabbed)
        return true;
    if (!connect() || m_volumeCodes.empty())
        return false;
    // After the first refusal no further grab is sent.
    bool granted = true;
    for (const VolumeCode& key : m_volumeCodes) {
        granted = granted
                  && m_x11->succeeded(xcb_grab_key_checked(m_x11->xcb(), false, m_x11->root(), XCB_MOD_MASK_ANY,
                                                           key.code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
    }
    // Set even after a refusal, because releaseVolumeKeys() does nothing without it and the grabs
    // already granted would stay.
    m_grabbed = true;
    if (!granted)
        releaseVolumeKeys();
    return granted;
}

void X11MediaKeys::releaseVolumeKeys()
{
    if (!m_grabbed)
        return;
    if (m_waiting)
        allow(false);
    // Waits for the server, so that the keys are free for others once this returns.
    for (const VolumeCode& key : m_volumeCodes)
        std::ignore = m_x11->succeeded(xcb_ungrab_key_checked(m_x11->xcb(), key.code, m_x11->root(), XCB_MOD_MASK_ANY));
    m_grabbed = false;
}

bool X11MediaKeys::listenToBrightnessKeys()
{
    if (m_listening)
        return true;
    if (!connect())
        return false;
    const auto* input = m_x11->extension(xcb_input_id);
    const auto version =
        input ? m_x11->reply(xcb_input_xi_query_version_reply, xcb_input_xi_query_version(m_x11->xcb(), 2, 0))
              : nullptr;
    if (!version || version->major_version < 2)
        return false;
    m_inputOpcode = input->major_opcode;
    // The request reads the mask words from right behind the header, so the two must stay adjacent
    // and in this order. mask_len counts 32-bit words.
    struct {
        xcb_input_event_mask_t header{.deviceid = XCB_INPUT_DEVICE_ALL_MASTER, .mask_len = 1};
        std::uint32_t events = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS;
    } selection;
    if (!m_x11->succeeded(xcb_input_xi_select_events_checked(m_x11->xcb(), m_x11->root(), 1, &selection.header)))
        return false;
    m_listening = true;
    return true;
}

void X11MediaKeys::stopListeningToBrightnessKeys()
{
    if (!m_listening)
        return;
    struct {
        xcb_input_event_mask_t header{.deviceid = XCB_INPUT_DEVICE_ALL_MASTER, .mask_len = 1};
        std::uint32_t events = 0;
    } selection;
    // Nothing waits for the server here. Raw presses already under way are dropped by handle()
    // once m_listening is false.
    xcb_input_xi_select_events(m_x11->xcb(), m_x11->root(), 1, &selection.header);
    xcb_flush(m_x11->xcb());
    m_listening = false;
}

void X11MediaKeys::answer(bool handled)
{
    if (m_waiting)
        allow(handled);
}

void X11MediaKeys::allow(bool handled)
{
    // Callers must check m_waiting first, as an empty one is dereferenced here. Emptying it means
    // each press is answered once.
    const xcb_timestamp_t time = *std::exchange(m_waiting, std::nullopt);
    m_answerLimit.reset();
    xcb_allow_events(m_x11->xcb(), handled ? XCB_ALLOW_ASYNC_KEYBOARD : XCB_ALLOW_REPLAY_KEYBOARD, time);
    xcb_flush(m_x11->xcb());
}

void X11MediaKeys::handle(const xcb_generic_event_t& event)
{
    if (X11Connection::typeOf(event) == XCB_MAPPING_NOTIFY) {
        remap();
        return;
    }
    if (const auto* press = X11Connection::as<xcb_key_press_event_t>(event, XCB_KEY_PRESS); press && m_grabbed) {
        const auto found = std::ranges::find(m_volumeCodes, press->detail, &VolumeCode::code);
        if (found == m_volumeCodes.end())
            return;
        // A press that comes while one waits would be a repeat under the grab already taken; it is answered at once.
        if (m_waiting)
            allow(false);
        // The press is recorded and its limit set before the signal goes out, so that a listener
        // may call answer() from within it.
        m_waiting = press->time;
        m_answerLimit = m_clock.schedule(m_clock.now() + answerLimit, [this] {
            if (m_waiting)
                allow(false);
        });
        Q_EMIT volumeKeyPressed(found->key, (press->state & fineModifiers) == fineModifiers);
        return;
    }
    if (X11Connection::typeOf(event) != XCB_GE_GENERIC || !m_listening)
        return;
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    // Events of all extensions may share the generic type, so the opcode has to match as well as
    // the event type.
    if (generic.extension != m_inputOpcode || generic.event_type != XCB_INPUT_RAW_KEY_PRESS)
        return;
    const auto& raw = reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event);
    if (std::ranges::find(m_brightnessCodes, static_cast<xcb_keycode_t>(raw.detail)) != m_brightnessCodes.end())
        Q_EMIT brightnessKeyPressed();
}

} // namespace Pellmora

#include "moc_X11MediaKeys.cpp"
