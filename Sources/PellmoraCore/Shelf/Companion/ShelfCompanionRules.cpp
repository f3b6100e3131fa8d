/*
 * Picks the companion's side by testing the right slot first, then the left, and hides it when
 * neither will do.
 */
#include <PellmoraCore/Shelf/Companion/ShelfCompanionRules.h>

#include <algorithm>

namespace Pellmora::ShelfCompanionRules {
namespace {

bool isFree(const QRectF& slot, const QList<QRectF>& occupied)
{
    // The comparisons are strict, so a frame that merely touches the slot's edge leaves it free.
    return std::ranges::none_of(
        occupied, [&](const QRectF& frame) { return frame.right() > slot.left() && frame.left() < slot.right(); });
}

} // namespace

ShelfCompanionSide side(const QRectF& right, const QRectF& left, const QList<QRectF>& occupied,
                        std::optional<double> menuRightEdge)
{
    if (isFree(right, occupied) && (!menuRightEdge || *menuRightEdge <= right.left()))
        return ShelfCompanionSide::right;
    // Unlike the right slot, this one needs a known menu edge.
    if (isFree(left, occupied) && menuRightEdge && *menuRightEdge <= left.left())
        return ShelfCompanionSide::left;
    return ShelfCompanionSide::hidden;
}

} // namespace Pellmora::ShelfCompanionRules
