#pragma once

#include <QColor>
#include <QIcon>

#include <optional>

namespace Pellmora {

/// Draws an icon in the middle of `frame` and on the pixel grid: as it is, or only its shape in the colour `tint`.
void paintIcon(QPainter& painter, const QIcon& icon, const QRectF& frame, std::optional<QColor> tint);

} // namespace Pellmora
