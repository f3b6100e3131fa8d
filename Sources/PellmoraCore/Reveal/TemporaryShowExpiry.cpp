/*
 * Ends a temporary show only when its full duration has passed, no popup is open and the pointer
 * is away from the top of the primary screen.
 */
#include <PellmoraCore/Reveal/TemporaryShowExpiry.h>

namespace Pellmora::TemporaryShowExpiry {
namespace {

bool isInTopThird(QPointF point, const QRectF& screen)
{
    return point.x() >= screen.left() && point.x() < screen.right() && point.y() >= screen.top()
           && point.y() < screen.top() + screen.height() / 3;
}

} // namespace

bool isDue(const Context& context)
{
    if (context.shownFor < context.duration || context.popupOpen)
        return false;
    // An unknown pointer position doesn't keep the item shown.
    return !context.pointer || !isInTopThird(*context.pointer, context.primaryScreen);
}

} // namespace Pellmora::TemporaryShowExpiry
