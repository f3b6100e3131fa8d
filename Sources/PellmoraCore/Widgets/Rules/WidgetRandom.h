#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>

class QRandomGenerator;

namespace Pellmora::WidgetRandom {

/// Draws the value of a random node: a whole number with both bounds included, or a decimal below the upper bound.
[[nodiscard]] double value(const RandomSettings& settings, QRandomGenerator& source);

} // namespace Pellmora::WidgetRandom
