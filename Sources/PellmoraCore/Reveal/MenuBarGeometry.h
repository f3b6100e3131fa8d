#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace Pellmora {

/// The menu bar of one screen, in global coordinates with the origin at the top left.
struct MenuBarGeometry {
    QRectF bar;
    std::optional<double> applicationMenuMaxX; ///< Absent when the menus could not be read.
    QList<QRectF> items;
    std::optional<QRectF> notch;

    bool operator==(const MenuBarGeometry&) const = default;
};

/// What lies at a point of the screen.
enum class MenuBarSpot { outside, applicationMenu, item, notch, empty, unknown };

} // namespace Pellmora
