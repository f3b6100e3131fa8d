#include <PellmoraCore/Layout/Moves/MoveLanding.h>

#include <cmath>
#include <utility>

namespace Pellmora {

MoveLanding::MoveLanding(RelocationSide side, const QRectF& original, const QRectF& current)
    : m_side(side)
    , m_originalX(original.left())
    , m_lastX(current.left())
{
}

MoveLanding::Verdict MoveLanding::observe(const QRectF& item, const QRectF& anchor)
{
    const bool isStill = std::abs(item.left() - std::exchange(m_lastX, item.left())) < stillness;
    const bool wasStill = std::exchange(m_wasStill, isStill);
    if (!isStill || !wasStill)
        return Verdict::pending;
    if (gap(item, anchor, m_side) <= tolerance)
        return Verdict::landed;
    if (std::abs(item.left() - m_originalX) < stillness) {
        m_wasStill = false; // The drop may simply not have taken effect yet.
        return Verdict::pending;
    }
    return Verdict::missed;
}

double MoveLanding::displacement(const QRectF& item, const QRectF& anchor, RelocationSide side)
{
    return side == RelocationSide::right ? item.left() - anchor.right() : item.right() - anchor.left();
}

double MoveLanding::gap(const QRectF& item, const QRectF& anchor, RelocationSide side)
{
    return std::abs(displacement(item, anchor, side));
}

} // namespace Pellmora
