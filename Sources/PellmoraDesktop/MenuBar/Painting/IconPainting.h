#pragma once

#include <QColor>
#include <QIcon>

#include <optional>

namespace Pellmora {

/// Draws an icon in the middle of `frame` and on the pixel grid: as it is, or only its shape in the colour `tint`.
void paintIcon(QPainter& painter, const QIcon& icon, const QRectF& frame, std::optional<QColor> tint);

/// An icon of one picture at several sizes. It serves the smallest that covers the size asked for, made smaller to
/// fit, or else the largest; the same in every mode, since the painter dims a disabled one itself.
///
/// Use it in place of an icon of pixmaps for pictures that change or go. That one keeps each size that is drawn in
/// the process's pixmap cache, under a key that dies with the icon, so a tray item's every picture would stay there
/// long after the item has gone. This one keeps nothing but its own pictures, and the last size that it drew.
[[nodiscard]] QIcon imageIcon(QList<QImage> images);

} // namespace Pellmora
