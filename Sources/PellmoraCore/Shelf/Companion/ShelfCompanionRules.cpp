#include <PellmoraCore/Shelf/Companion/ShelfCompanionRules.h>

#include <algorithm>
#include <cmath>

namespace Pellmora::ShelfCompanionRules {
namespace {

bool isFree(const QRectF& slot, const QList<QRectF>& occupied)
{
    return std::ranges::none_of(
        occupied, [&](const QRectF& frame) { return frame.right() > slot.left() && frame.left() < slot.right(); });
}

} // namespace

Seats seats(const ShelfScreen& screen, bool lyricStrip)
{
    constexpr double margin = 24;
    const QRectF& frame = screen.frame;
    const double notch = screen.notchWidth;
    const double height = screen.menuBarHeight;
    const double roomy = std::max(frame.width() - margin, 0.0);
    const double inner = std::clamp(notch - 2, 0.0, roomy);
    const double wide = lyricStrip && notch + 76 <= 380 ? std::min(392.0, roomy) : std::min(notch + 88, roomy);
    const double width = (wide - inner) / 2 + std::round(height * 1.15) * 0.84;
    const double middle = frame.center().x();
    return {.right = QRectF(middle + inner / 2, frame.top(), width, height),
            .left = QRectF(middle - inner / 2 - width, frame.top(), width, height)};
}

ShelfCompanionSide side(const QRectF& right, const QRectF& left, const QList<QRectF>& occupied,
                        std::optional<double> menuRightEdge)
{
    if (isFree(right, occupied) && (!menuRightEdge || *menuRightEdge <= right.left()))
        return ShelfCompanionSide::right;
    if (isFree(left, occupied) && menuRightEdge && *menuRightEdge <= left.left())
        return ShelfCompanionSide::left;
    return ShelfCompanionSide::hidden;
}

} // namespace Pellmora::ShelfCompanionRules
