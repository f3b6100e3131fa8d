#pragma once

#include <QList>

#include <optional>

/// Decides whether the shown status items reach into the menus of the frontmost application.
namespace Pellmora::ApplicationMenuOverlap {

[[nodiscard]] bool shouldCoverApplicationMenu(const QList<double>& visibleItemMinXs,
                                              std::optional<double> applicationMenuRightEdge,
                                              std::optional<double> notchMaxX);

} // namespace Pellmora::ApplicationMenuOverlap
