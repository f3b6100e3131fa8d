#pragma once

#include <Qt>

#include <bitset>
#include <cstdint>

namespace Pellmora {
class X11Connection;
}

/// Plays the user's keyboard, for whichever window has the focus, and tells which of its keys are down.
namespace Pellmora::X11Keyboard {

/// A set of keys, by their codes.
using Keys = std::bitset<256>;

/// Presses and releases the key of a stored shortcut, with the modifiers held around it; Meta is the Super key.
/// False, with nothing pressed, when the keyboard lacks one of the keys or the server takes no posted keys.
[[nodiscard]] bool press(X11Connection& x11, std::uint16_t keyCode, Qt::KeyboardModifiers modifiers);

void ringBell(X11Connection& x11);

/// The keys that are down at the moment, modifiers among them; none when the server gives no answer.
[[nodiscard]] Keys keysDown(X11Connection& x11);

} // namespace Pellmora::X11Keyboard
