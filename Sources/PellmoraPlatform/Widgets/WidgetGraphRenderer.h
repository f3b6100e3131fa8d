#pragma once

#include <PellmoraCore/Widgets/Rules/WidgetSeries.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>

/// Turns the values of a graph node into a small chart for the menu bar.
namespace Pellmora::WidgetGraphRenderer {

/// In points.
inline constexpr int height = 22;

/// Nothing is drawn until the image is shown, and then at the screen's scale. A chart without colours is a template.
[[nodiscard]] StatusImage image(const GraphSettings& settings, const WidgetSeries& series);

} // namespace Pellmora::WidgetGraphRenderer
