#pragma once

#include <PellmoraCore/Reveal/MenuBarGeometry.h>

namespace Pellmora {

/// Decides where on the menu bar a scroll or a resting pointer may reveal hidden items.
namespace RevealRules {

inline constexpr double scrollClearance = 10;
inline constexpr double hoverClearance = 20;
inline constexpr double minimumApplicationMenuWidth = 60;

/// The right and bottom edges belong to whatever lies beyond them.
[[nodiscard]] bool isInBar(QPointF point, const QRectF& bar);
[[nodiscard]] MenuBarSpot spot(QPointF point, const MenuBarGeometry& geometry);
[[nodiscard]] bool allowsScroll(QPointF point, const MenuBarGeometry& geometry);
[[nodiscard]] bool allowsHover(QPointF point, const MenuBarGeometry& geometry);

} // namespace RevealRules

namespace RevealedLayout {

/// False while every revealed item still lies beyond the left edge of the screen.
[[nodiscard]] bool isLaidOut(const QList<double>& revealedMaxXs, double screenMinX);

} // namespace RevealedLayout

} // namespace Pellmora
