/*
 * Lets a driver without shelf spacer support refuse the preparation with an error.
 */
#include <PellmoraCore/Layout/Coordinator/LayoutDriving.h>

#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>

namespace Pellmora {

Task<LayoutSnapshot> LayoutDriving::prepareShelfSpacer(QList<LayoutItemReference>, QRectF)
{
    throw EnumeratedError(ShelfSpacerFailure::driverUnavailable);
    // Never reached, but it makes this a coroutine, so the error travels through the task.
    co_return {};
}

} // namespace Pellmora
