#include <PellmoraDesktop/Input/X11Input.h>

#include <PellmoraDesktop/Input/X11Cursor.h>
#include <PellmoraDesktop/Input/X11Keyboard.h>
#include <PellmoraDesktop/X11/Xkb.h>

#include <xcb/xinput.h>

namespace Pellmora {
namespace {

using enum InputEventType;

constexpr auto sampleInterval = 100ms;
constexpr InputEventTypes moveTypes{mouseMoved, leftMouseDragged, rightMouseDragged, otherMouseDragged};

enum Button : std::uint8_t { disabled, left, middle, right, wheelUp, wheelDown, wheelLeft, wheelRight };

KeyModifiers modifiersIn(std::uint16_t mask)
{
    return KeyModifiers()
        .setFlag(KeyModifier::shift, mask & XCB_MOD_MASK_SHIFT)
        .setFlag(KeyModifier::control, mask & XCB_MOD_MASK_CONTROL)
        .setFlag(KeyModifier::option, mask & XCB_MOD_MASK_1)
        .setFlag(KeyModifier::command, mask & XCB_MOD_MASK_4);
}

/// Smooth scrolling arrives as motion along further axes, and again as wheel buttons.
bool movesPointer(const xcb_input_raw_motion_event_t& event)
{
    constexpr std::uint32_t xAndY = 0b11;
    return event.valuators_len > 0 && (*xcb_input_raw_button_press_valuator_mask(&event) & xAndY) != 0;
}

} // namespace

X11Input::X11Input(X11Connection& x11, X11Connection& grabs, const X11Cursor& cursor, Clock& clock)
    : m_x11(x11)
    , m_grabs(grabs)
    , m_cursor(cursor)
    , m_clock(clock)
    , m_watchedSince(clock.now())
{
    QObject::connect(&m_x11, &X11Connection::eventReceived, &m_receiver,
                     [this](const xcb_generic_event_t& event) { handle(event); });
    startWatching();
    readMappings();
    m_modifiers = modifiers();
    m_buttons = pressedButtons();
}

KeyModifiers X11Input::modifiers() const
{
    return modifiersIn(pointerMask());
}

MouseButtons X11Input::pressedButtons() const
{
    const std::uint16_t mask = pointerMask();
    return MouseButtons()
        .setFlag(MouseButton::left, mask & XCB_BUTTON_MASK_1)
        .setFlag(MouseButton::center, mask & XCB_BUTTON_MASK_2)
        .setFlag(MouseButton::right, mask & XCB_BUTTON_MASK_3);
}

bool X11Input::isKeyHeld() const
{
    X11Keyboard::Keys down = X11Keyboard::keysDown(m_x11);
    for (const std::uint8_t modifier : m_modifierKeys)
        down.reset(modifier);
    return down.any();
}

Duration X11Input::timeSinceLast(InputEventType type) const
{
    if (type == moveType() && hasMovedSinceSample())
        return {};
    const auto found = m_lastSeen.find(type);
    return m_clock.now() - (found == m_lastSeen.end() ? m_watchedSince : found->second);
}

bool X11Input::meet(const Demand& demand)
{
    if (!m_inputOpcode)
        return false;
    if (m_nextSample && demand.types.intersects(moveTypes))
        resumeMoves();
    return setSwallowsLeftClicks(demand.swallowsLeftClicks);
}

/// Every event carries the number of the last request that the server had seen.
std::uint64_t X11Input::streamPosition()
{
    const auto request = xcb_get_input_focus(m_x11.xcb());
    std::ignore = m_x11.reply(xcb_get_input_focus_reply, request);
    return positionOf(request.sequence);
}

/// Counts on where the server's numbers wrap around.
std::uint64_t X11Input::positionOf(std::uint32_t sequence) const
{
    return m_position + static_cast<std::int32_t>(sequence - static_cast<std::uint32_t>(m_position));
}

void X11Input::startWatching()
{
    if (const auto* input = m_x11.extension(xcb_input_id)) {
        const auto version =
            m_x11.reply(xcb_input_xi_query_version_reply, xcb_input_xi_query_version(m_x11.xcb(), 2, 2));
        if (version && version->major_version >= 2) {
            m_inputOpcode = input->major_opcode;
            selectRawEvents(true);
        }
    }
    if (const auto* keyboard = Xkb::watchModifiers(m_x11))
        m_keyboardEventCode = keyboard->first_event;
}

void X11Input::selectRawEvents(bool includingMoves)
{
    struct {
        xcb_input_event_mask_t header{.deviceid = XCB_INPUT_DEVICE_ALL_MASTER, .mask_len = 1};
        std::uint32_t events = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
                               | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
    } selection;
    if (includingMoves)
        selection.events |= XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    xcb_input_xi_select_events(m_x11.xcb(), m_x11.root(), 1, &selection.header);
}

void X11Input::readMappings()
{
    if (const auto map = m_x11.reply(xcb_get_pointer_mapping_reply, xcb_get_pointer_mapping(m_x11.xcb()))) {
        const std::uint8_t* buttons = xcb_get_pointer_mapping_map(map.get());
        m_buttonMap = {buttons, buttons + xcb_get_pointer_mapping_map_length(map.get())};
    }
    if (const auto map = m_x11.reply(xcb_get_modifier_mapping_reply, xcb_get_modifier_mapping(m_x11.xcb()))) {
        const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(map.get());
        m_modifierKeys = {keys, keys + xcb_get_modifier_mapping_keycodes_length(map.get())};
    }
}

bool X11Input::setSwallowsLeftClicks(bool swallows)
{
    if (swallows == m_swallowsLeftClicks)
        return true;
    const auto request = swallows
                             ? xcb_grab_button_checked(m_grabs.xcb(), 0, m_grabs.root(), XCB_EVENT_MASK_BUTTON_PRESS,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE,
                                                       XCB_CURSOR_NONE, left, XCB_MOD_MASK_ANY)
                             : xcb_ungrab_button_checked(m_grabs.xcb(), left, m_grabs.root(), XCB_MOD_MASK_ANY);
    if (!m_grabs.succeeded(request))
        return false;
    m_swallowsLeftClicks = swallows;
    return true;
}

void X11Input::handle(const xcb_generic_event_t& event)
{
    m_position = positionOf(event.full_sequence);
    const int code = X11Connection::typeOf(event);
    if (code == XCB_GE_GENERIC) {
        handleRaw(reinterpret_cast<const xcb_ge_generic_event_t&>(event));
    } else if (code == XCB_MAPPING_NOTIFY) {
        readMappings();
    } else if (m_keyboardEventCode) {
        if (const auto modifiers = Xkb::modifierMaskIn(event, *m_keyboardEventCode))
            handleModifiers(modifiersIn(*modifiers));
    }
}

void X11Input::handleRaw(const xcb_ge_generic_event_t& event)
{
    if (event.extension != m_inputOpcode)
        return;

    // All raw events are laid out alike.
    const auto& raw = reinterpret_cast<const xcb_input_raw_motion_event_t&>(event);
    switch (event.event_type) {
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE:
        if (!m_modifierKeys.contains(raw.detail))
            report(event.event_type == XCB_INPUT_RAW_KEY_PRESS ? keyDown : keyUp);
        break;
    case XCB_INPUT_RAW_BUTTON_PRESS:
    case XCB_INPUT_RAW_BUTTON_RELEASE: handleButton(raw.detail, event.event_type == XCB_INPUT_RAW_BUTTON_PRESS); break;
    case XCB_INPUT_RAW_MOTION:
        if (movesPointer(raw))
            handleMove();
        break;
    default: break;
    }
}

void X11Input::handleButton(std::uint32_t physicalButton, bool isPress)
{
    const auto change = [&](MouseButton button, InputEventType down, InputEventType up) {
        m_buttons.setFlag(button, isPress);
        report(isPress ? down : up);
    };
    const auto scroll = [&](double lines) {
        if (isPress)
            report(scrollWheel, lines);
    };

    switch (m_buttonMap.value(qsizetype(physicalButton) - 1, disabled)) {
    case disabled: return;
    case left: return change(MouseButton::left, leftMouseDown, leftMouseUp);
    case right: return change(MouseButton::right, rightMouseDown, rightMouseUp);
    case wheelUp: return scroll(1);
    case wheelDown: return scroll(-1);
    case wheelLeft:
    case wheelRight: return scroll(0);
    default: return change(MouseButton::center, otherMouseDown, otherMouseUp);
    }
}

void X11Input::handleMove()
{
    report(moveType());
    if (!m_nextSample && !demand().types.intersects(moveTypes)) {
        selectRawEvents(false);
        sampleMoves();
    }
}

void X11Input::handleModifiers(KeyModifiers modifiers)
{
    if (std::exchange(m_modifiers, modifiers) != modifiers)
        report(flagsChanged);
}

void X11Input::report(InputEventType type, double scrollLines)
{
    m_lastSeen[type] = m_clock.now();
    if (demand().types.contains(type)) {
        deliver({.type = type, .location = m_cursor.location(), .modifiers = m_modifiers, .scrollLines = scrollLines},
                m_position);
    }
}

void X11Input::sampleMoves()
{
    m_sampledTravel = m_cursor.travel();
    m_nextSample = m_clock.schedule(m_clock.now() + sampleInterval, [this] {
        if (!hasMovedSinceSample())
            return resumeMoves();
        m_lastSeen[moveType()] = m_clock.now();
        sampleMoves();
    });
}

void X11Input::resumeMoves()
{
    selectRawEvents(true);
    if (hasMovedSinceSample())
        m_lastSeen[moveType()] = m_clock.now();
    m_nextSample.reset();
}

bool X11Input::hasMovedSinceSample() const
{
    return m_nextSample && m_cursor.travel() != m_sampledTravel;
}

InputEventType X11Input::moveType() const
{
    if (m_buttons.testFlag(MouseButton::left))
        return leftMouseDragged;
    if (m_buttons.testFlag(MouseButton::right))
        return rightMouseDragged;
    return m_buttons ? otherMouseDragged : mouseMoved;
}

std::uint16_t X11Input::pointerMask() const
{
    const auto pointer = m_x11.reply(xcb_query_pointer_reply, xcb_query_pointer(m_x11.xcb(), m_x11.root()));
    return pointer ? pointer->mask : 0;
}

} // namespace Pellmora
