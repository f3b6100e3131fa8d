#pragma once

#include <Qt>

#include <cstdint>

namespace Pellmora {
class X11Connection;
}

/// Plays the user's keyboard, for whichever window has the focus.
namespace Pellmora::X11Keyboard {

/// Presses and releases the key of a stored shortcut, with the modifiers held around it; Meta is the Super key.
/// False, with nothing pressed, when the keyboard lacks one of the keys or the server takes no posted keys.
[[nodiscard]] bool press(X11Connection& x11, std::uint16_t keyCode, Qt::KeyboardModifiers modifiers);

void ringBell(X11Connection& x11);

} // namespace Pellmora::X11Keyboard
