#pragma once

#include <QFlags>
#include <QPointF>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace Pellmora {

/// What an input event reports. Each value is also the type's bit in `InputEventTypes`.
enum class InputEventType : std::uint32_t {
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    mouseMoved = 5,
    leftMouseDragged = 6,
    rightMouseDragged = 7,
    keyDown = 10,
    keyUp = 11,
    flagsChanged = 12,
    scrollWheel = 22,
    otherMouseDown = 25,
    otherMouseUp = 26,
    otherMouseDragged = 27,
};

/// A set of event types.
class InputEventTypes {
public:
    constexpr InputEventTypes() = default;

    constexpr InputEventTypes(std::initializer_list<InputEventType> types)
    {
        for (const auto type : types)
            m_bits |= 1U << std::to_underlying(type);
    }

    [[nodiscard]] constexpr bool contains(InputEventType type) const { return intersects({type}); }
    [[nodiscard]] constexpr bool intersects(InputEventTypes other) const { return (m_bits & other.m_bits) != 0; }

    [[nodiscard]] friend constexpr InputEventTypes operator|(InputEventTypes left, InputEventTypes right)
    {
        left.m_bits |= right.m_bits;
        return left;
    }

    bool operator==(const InputEventTypes&) const = default;

private:
    std::uint32_t m_bits = 0;
};

/// The modifier keys that count as held. Option is the Alt key and Command the Super key; locks are not modifiers.
enum class KeyModifier { shift = 1, control = 2, option = 4, command = 8 };
Q_DECLARE_FLAGS(KeyModifiers, KeyModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(KeyModifiers)

enum class MouseButton { left = 1, right = 2, center = 4 };
Q_DECLARE_FLAGS(MouseButtons, MouseButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MouseButtons)

/// One event of the session's input stream, real or synthetic. Which key was pressed is deliberately not part of it.
struct InputEvent {
    InputEventType type = InputEventType::mouseMoved;
    QPointF location{}; ///< In points, with the origin at the top left.
    KeyModifiers modifiers{};
    double scrollLines = 0; ///< One per wheel notch, positive when the wheel turns away from the user.

    // The rest is 0 on real input.
    std::int32_t sourceProcessID = 0;
    std::int64_t sourceStateID = 0;
    std::int64_t userData = 0; ///< Lets the sender recognise its own event at a tap.
    std::int32_t targetProcessID = 0;
    std::uint32_t windowID = 0; ///< The item window that the event names.

    bool operator==(const InputEvent&) const = default;
};

} // namespace Pellmora
