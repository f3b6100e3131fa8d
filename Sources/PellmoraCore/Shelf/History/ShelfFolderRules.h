#pragma once

#include <QString>

#include <cstdint>

namespace Pellmora {

/// Which new files in a watched folder the shelf's tray takes by itself: finished downloads from the downloads folder,
/// and screenshots from the folder they are saved in.
namespace ShelfFolderRules {

/// A larger file is never taken.
inline constexpr std::int64_t maximumBytes = 1'073'741'824;

/// False for hidden names and for downloads still under way; true for every other name.
[[nodiscard]] bool isCandidate(const QString& name);

/// A candidate that carries the system's screen-capture marker, or whose name begins the way screenshots are named.
[[nodiscard]] bool isScreenshot(const QString& name, bool hasCaptureAttribute);

} // namespace ShelfFolderRules
} // namespace Pellmora
