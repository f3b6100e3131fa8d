#pragma once

#include <QPointF>

/// Converts between the X server's pixels and the points in which Qt places windows.
namespace Pellmora::X11Geometry {

[[nodiscard]] QPointF toPoints(QPointF pixel);
[[nodiscard]] QPointF toPixels(QPointF point);

} // namespace Pellmora::X11Geometry
