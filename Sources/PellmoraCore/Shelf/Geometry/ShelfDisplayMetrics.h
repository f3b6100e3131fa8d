#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>

#include <QSizeF>

/// The fixed measures of the island that the shelf draws itself and of its tray, in logical pixels.
namespace Pellmora {

namespace ShelfDisplayMetrics {

constexpr double pillTextPadding = 8;
constexpr double floatingGap = 6;
constexpr double expandedEarRadius = 14;
constexpr double screenMargin = 24;
constexpr double cardInset = 14;
constexpr double cardRadius = 30;
constexpr double trayRadius = 34;
constexpr QSizeF musicCardContent{440, 124};
constexpr double hoverExtraWidth = 40;
constexpr double trayPadding = 14;
constexpr double columnSpacing = 12;
constexpr double headerSpacing = 8;
constexpr double menuBarRowHeight = 56;
constexpr double cardGridSpacing = 8;
constexpr double cardGridRowSpacing = 10;
constexpr double cardGridPadding = 8;
constexpr double airDropSpacing = 6;
constexpr double readoutWidthRatio = 0.7;
constexpr double maximumWidthRatio = 1.4;

/// The kinds whose pill shows a text beside artwork; the others show a reading.
[[nodiscard]] bool hasText(ShelfActivityKind kind);

} // namespace ShelfDisplayMetrics

} // namespace Pellmora
