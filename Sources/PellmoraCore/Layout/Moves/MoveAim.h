#pragma once

#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>

#include <QRectF>

#include <optional>

namespace Pellmora {

/// The correction of one move's drop point, learned by bisection from the gestures that missed.
class MoveAim {
public:
    static constexpr double step = 40; ///< How far the aim moves while it has missed on one side only.

    /// The points to add to the drop point's x.
    [[nodiscard]] double offset() const { return m_offset; }

    /// Learns from where the item came to rest with the current offset.
    void record(const QRectF& item, const QRectF& anchor, RelocationSide side);

    bool operator==(const MoveAim&) const = default;

private:
    double m_offset = 0;
    std::optional<double> m_low; ///< The last offset that dropped the item too far left.
    std::optional<double> m_high; ///< The last offset that dropped it too far right.
};

} // namespace Pellmora
