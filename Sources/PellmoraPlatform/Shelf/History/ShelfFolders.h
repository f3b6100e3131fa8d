#pragma once

#include <QString>

namespace Pellmora {

/// The folders from which the shelf's tray takes new files by itself. Both are read again at every call, so that a
/// folder the user moves is followed the next time the watchers are built.
namespace ShelfFolders {

/// The user's download folder, as the desktop's user folders name it.
[[nodiscard]] QString downloads();

/// "Screenshots" in the user's pictures folder when it exists, else the pictures folder itself.
[[nodiscard]] QString screenshots();

} // namespace ShelfFolders
} // namespace Pellmora
