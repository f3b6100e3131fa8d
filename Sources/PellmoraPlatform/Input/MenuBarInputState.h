#pragma once

#include <PellmoraFoundation/Time.h>

namespace Pellmora {
class InputState;
}

/// Tells whether the user has been quiet enough for the menu bar to be changed under their hands.
namespace Pellmora::MenuBarInputState {

/// Nothing is held, and there was no input of any kind for so long.
[[nodiscard]] bool quiet(const InputState& input, Duration duration);

/// Nothing is held, and the pointer has not moved, scrolled or been pressed for so long.
[[nodiscard]] bool pointerQuiet(const InputState& input, Duration duration);

} // namespace Pellmora::MenuBarInputState
