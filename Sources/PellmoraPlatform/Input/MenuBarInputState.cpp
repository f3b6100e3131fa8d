/*
 * Both checks ask the input state whether anything is held and how long ago each listed event type
 * last occurred. The stricter one builds on the pointer check and adds releases, keys and modifier
 * changes.
 */
#include <PellmoraPlatform/Input/MenuBarInputState.h>

#include <PellmoraDesktop/Input/InputState.h>

namespace Pellmora::MenuBarInputState {

namespace {

using enum InputEventType;

constexpr std::array pointerTypes{mouseMoved,     scrollWheel,       leftMouseDown,  leftMouseDragged,
                                  rightMouseDown, rightMouseDragged, otherMouseDown, otherMouseDragged};
// Button releases stand here, so `pointerQuiet` goes by the press, while `quiet` also waits out
// the release.
constexpr std::array otherTypes{leftMouseUp, rightMouseUp, otherMouseUp, keyDown, keyUp, flagsChanged};

bool noneWithin(const InputState& input, Duration duration, std::span<const InputEventType> types)
{
    // An age equal to `duration` passes, and a single younger type fails the whole check.
    return std::ranges::all_of(types, [&](InputEventType type) { return input.timeSinceLast(type) >= duration; });
}

} // namespace

bool quiet(const InputState& input, Duration duration)
{
    return pointerQuiet(input, duration) && noneWithin(input, duration, otherTypes);
}

bool pointerQuiet(const InputState& input, Duration duration)
{
    return !input.isAnythingHeld() && noneWithin(input, duration, pointerTypes);
}

} // namespace Pellmora::MenuBarInputState
