#pragma once

#include <PellmoraCore/Appearance/MenuBarAppearanceConfiguration.h>

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

/// Draws a menu bar style, on the bar itself or in a picture of it.
namespace Pellmora::AppearancePainting {

/// One stretch of the painted shape, each end of which is square or a half circle.
struct Segment {
    QRectF frame;
    MenuBarEndCap leadingCap = MenuBarEndCap::square;
    MenuBarEndCap trailingCap = MenuBarEndCap::square;

    bool operator==(const Segment&) const = default;
};

/// The shape from left to right. A split shape leaves a gap for the notch, or in the middle where there is none.
[[nodiscard]] QList<Segment> segments(const MenuBarAppearanceStyle& style, const QRectF& bar,
                                      const std::optional<QRectF>& notch);

/// Paints the shadow, the tint and the border. The shadow and the outer half of the border reach beyond `bar`.
void paint(QPainter& painter, const MenuBarAppearanceStyle& style, const QRectF& bar,
           const std::optional<QRectF>& notch);

[[nodiscard]] QColor color(const AppearanceColor& stored);

} // namespace Pellmora::AppearancePainting
