#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>

#include <QList>
#include <QRectF>

#include <optional>

/// Where the companion may sit beside the notch: in a slot that no status item reaches into, and that the frontmost
/// program's menus leave free.
namespace Pellmora::ShelfCompanionRules {

/// Only horizontal positions count. The right slot wins when it is free and the menus end at or before it; without a
/// known end of the menus the left slot is never taken, since the menus might run under it.
[[nodiscard]] ShelfCompanionSide side(const QRectF& right, const QRectF& left, const QList<QRectF>& occupied,
                                      std::optional<double> menuRightEdge);

} // namespace Pellmora::ShelfCompanionRules
