#pragma once

#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>

#include <QRectF>
#include <QStringView>

/// Where the Command-drag that moves an item starts and ends.
namespace Pellmora::MenuBarMoveGesture {

inline constexpr double overshoot = 5;
inline constexpr double displayInset = 2;

struct Points {
    QPointF start;
    QPointF end;

    bool operator==(const Points&) const = default;
};

[[nodiscard]] Points points(const QRectF& item, const QRectF& anchor, RelocationSide side, const QRectF& display);

/// The point itself when it is on the display, otherwise the nearest one just inside its edges.
[[nodiscard]] QPointF clamped(QPointF point, const QRectF& display);

/// Whether the application is one of the few whose items must not be sent the gesture's button release.
[[nodiscard]] bool processReleaseSkipped(QStringView bundleIdentifier);

} // namespace Pellmora::MenuBarMoveGesture
