#pragma once

#include <PellmoraPlatform/Discovery/WindowListing.h>

namespace Pellmora {

class Defaults;
class Screens;

/// Where a status item of ours first appears. A position is roughly the distance from the right end of the bar.
namespace StatusItemPreferredPosition {

/// Applies for as long as no position is stored, and is never written.
void registerDefault(Defaults& defaults, double position, const QString& autosaveName);

/// Where the item windows on the primary screen end.
[[nodiscard]] std::optional<double> rightEnd(const QList<MenuBarWindowInfo>& windows, const Screens& screens);

} // namespace StatusItemPreferredPosition

} // namespace Pellmora
