#pragma once

#include <cstdint>
#include <functional>

class QPainter;

namespace Pellmora {

/// A layer of each screen's bar, over its background and behind its items, for tints, borders and shadows.
class OverlayLayer {
public:
    /// How far a drawing may reach below the bar, in points. That part only shows under a compositor.
    static constexpr double overhang = 16;

    /// Paints in points, with the origin at the top left of the screen and y growing downwards. It is kept, and
    /// called whenever the bar needs it.
    using Drawing = std::function<void(QPainter&)>;

    virtual ~OverlayLayer() = default;

    /// Replaces the drawing of the screen with this display number. An empty one removes it.
    virtual void setOverlay(std::uint32_t screen, Drawing drawing) = 0;
};

} // namespace Pellmora
