#pragma once

#include <QString>

namespace Pellmora::Testing {

/// A path in the checkout, or in the build folder.
[[nodiscard]] QString sourcePath(const QString& relative = {});
[[nodiscard]] QString buildPath(const QString& relative = {});

} // namespace Pellmora::Testing
