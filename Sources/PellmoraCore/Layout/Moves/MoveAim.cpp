#include <PellmoraCore/Layout/Moves/MoveAim.h>

#include <PellmoraCore/Layout/Moves/MoveLanding.h>

#include <numeric>

namespace Pellmora {

void MoveAim::record(const QRectF& item, const QRectF& anchor, RelocationSide side)
{
    const double displacement = MoveLanding::displacement(item, anchor, side);
    if (displacement < -MoveLanding::tolerance) {
        m_low = m_offset;
        m_offset = m_high ? std::midpoint(m_offset, *m_high) : m_offset + step;
    } else if (displacement > MoveLanding::tolerance) {
        m_high = m_offset;
        m_offset = m_low ? std::midpoint(m_offset, *m_low) : m_offset - step;
    }
}

} // namespace Pellmora
