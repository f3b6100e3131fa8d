#pragma once

#include <QColor>
#include <QImage>

/// What the private desktop shows. Places are in points; pictures have the screen's own resolution.
namespace Pellmora::Testing::ScreenPixels {

/// The whole screen, unless an area is given, with one `QRgb` for each pixel.
[[nodiscard]] QImage grab(const QRect& area = {});
[[nodiscard]] QColor colorAt(QPoint point);

} // namespace Pellmora::Testing::ScreenPixels
