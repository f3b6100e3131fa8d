#pragma once

#include <PellmoraCore/Widgets/Widget.h>

#include <QPointF>
#include <QSizeF>

/// Where cards and sockets lie on the canvas, in points at full size. A node's position is its card's top left corner.
namespace Pellmora::WidgetCanvasGeometry {

inline constexpr double cardWidth = 190;
inline constexpr double headerHeight = 32;
inline constexpr double rowHeight = 22;

/// How near to an input a link must be dropped.
inline constexpr double dropReach = 16;

/// Leaves room to the right of the cards and below them.
[[nodiscard]] QSizeF canvasSize(const Widget& widget);
/// New nodes cascade, so that none hides the one before it.
[[nodiscard]] QPointF newNodePosition(const Widget& widget);
/// On whole points, and never beyond the top or the left edge.
[[nodiscard]] QPointF movedPosition(const WidgetNode& node, QPointF translation);

/// The middle of a socket's dot. None if there is no such socket.
[[nodiscard]] std::optional<QPointF> inputAnchor(const Widget& widget, const WidgetPort& input);
[[nodiscard]] std::optional<QPointF> outputAnchor(const Widget& widget, const WidgetPort& output);

/// The link to the nearest input within reach that takes it. Of two equally near, the earlier wins.
[[nodiscard]] std::optional<WidgetLink> droppedLink(const Widget& widget, const WidgetPort& from, QPointF point);

} // namespace Pellmora::WidgetCanvasGeometry
