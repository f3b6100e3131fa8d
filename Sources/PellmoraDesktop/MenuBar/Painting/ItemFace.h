#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>

/// Measures and paints what a status item shows, the same for the bar as for a capture.
namespace Pellmora::ItemFace {

/// The width that the item's length stands for, with `spacing` shared between its two sides.
[[nodiscard]] double width(const StatusItem& item, double spacing);

[[nodiscard]] bool isBlank(const StatusItem& item);

/// Paints the image and the title in the middle of `frame`.
void paint(QPainter& painter, const StatusItem& item, const QRectF& frame, const QColor& ink);

} // namespace Pellmora::ItemFace
