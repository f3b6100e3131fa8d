#pragma once

#include <PellmoraDesktop/MenuBar/Accessibility.h>

#include <cmath>
#include <optional>

namespace Pellmora::AXGeometry {

/// The frame that an element reported, provided that it did and all its numbers are finite.
[[nodiscard]] inline std::optional<QRectF> rect(const AccessibilityResult<QRectF>& frame)
{
    if (!frame || !std::isfinite(frame->right()) || !std::isfinite(frame->bottom()))
        return std::nullopt;
    return *frame;
}

} // namespace Pellmora::AXGeometry
