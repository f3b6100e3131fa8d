#pragma once

#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>

#include <QRectF>

namespace Pellmora {

/// Watches a dropped item until it has come to rest, and judges whether that is beside its anchor.
class MoveLanding {
public:
    enum class Verdict { landed, pending, missed };

    static constexpr double tolerance = 10; ///< The largest gap that still counts as landed.
    static constexpr double stillness = 1; ///< Less movement than this between two reads counts as none.

    /// Takes the item's frame before the gesture and at the first read after it.
    MoveLanding(RelocationSide side, const QRectF& original, const QRectF& current);

    [[nodiscard]] RelocationSide side() const { return m_side; }

    /// A verdict needs two reads in a row without movement. An item that has not left its old place stays `pending`.
    Verdict observe(const QRectF& item, const QRectF& anchor);

    /// How far right of the wanted place the item is; negative when it is too far left.
    [[nodiscard]] static double displacement(const QRectF& item, const QRectF& anchor, RelocationSide side);
    /// The distance between the item's and the anchor's near edges.
    [[nodiscard]] static double gap(const QRectF& item, const QRectF& anchor, RelocationSide side);

private:
    RelocationSide m_side;
    double m_originalX;
    double m_lastX;
    bool m_wasStill = false;
};

} // namespace Pellmora
