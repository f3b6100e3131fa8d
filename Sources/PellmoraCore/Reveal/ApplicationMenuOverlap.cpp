#include <PellmoraCore/Reveal/ApplicationMenuOverlap.h>

#include <algorithm>
#include <cmath>

namespace Pellmora::ApplicationMenuOverlap {

bool shouldCoverApplicationMenu(const QList<double>& visibleItemMinXs, std::optional<double> applicationMenuRightEdge,
                                std::optional<double> notchMaxX)
{
    if (!applicationMenuRightEdge || !std::isfinite(*applicationMenuRightEdge))
        return false;
    const double menuEdge = *applicationMenuRightEdge;
    // Items never cross the notch, so menus that end before it are out of their reach.
    if (notchMaxX && std::isfinite(*notchMaxX) && menuEdge <= *notchMaxX)
        return false;
    return std::ranges::any_of(visibleItemMinXs, [&](double minX) { return std::isfinite(minX) && minX <= menuEdge; });
}

} // namespace Pellmora::ApplicationMenuOverlap
