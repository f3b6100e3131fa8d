#pragma once

#include <PellmoraCore/Hotkeys/KeyShortcut.h>

namespace Pellmora {

/// The shortcut as the user reads it: the glyphs of its modifiers, then the name of its key.
[[nodiscard]] QString displayText(const KeyShortcut& shortcut);

} // namespace Pellmora
