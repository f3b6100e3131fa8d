#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QUuid>

namespace Pellmora {

/// One hidden menu bar item as the tray's menu-bar page draws it. The image carries its scale as its device pixel
/// ratio, and is null while the item has no picture.
struct ShelfMenuBarEntry {
    QUuid id;
    QImage image{};
    QSizeF size{}; ///< In points.
    QString name{};

    /// Pictures count as the same when they share their pixels, so that a pass that took no new picture changes
    /// nothing.
    friend bool operator==(const ShelfMenuBarEntry& left, const ShelfMenuBarEntry& right)
    {
        return left.id == right.id && left.image.cacheKey() == right.image.cacheKey() && left.size == right.size
               && left.name == right.name;
    }
};

} // namespace Pellmora
