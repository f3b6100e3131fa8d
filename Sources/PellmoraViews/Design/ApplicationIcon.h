#pragma once

#include <QImage>

namespace Pellmora {

[[nodiscard]] QString applicationIconFile();

/// The application's icon with its standard margin, on a square of that many pixels.
[[nodiscard]] QImage applicationIcon(int pixels);

} // namespace Pellmora
