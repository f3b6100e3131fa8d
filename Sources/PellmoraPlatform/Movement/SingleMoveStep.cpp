#include <PellmoraPlatform/Movement/SingleMoveStep.h>

#include <cmath>

namespace Pellmora {

namespace {

constexpr double smallestSide = 4;
constexpr double largestGap = 4;
constexpr double largestOverlap = 0.5;

bool within(double tolerance, double first, double second)
{
    return std::abs(first - second) <= tolerance;
}

bool isItemFrame(const QRectF& frame)
{
    return std::isfinite(frame.right()) && std::isfinite(frame.bottom()) && frame.width() > smallestSide
           && frame.height() > smallestSide;
}

bool sameShape(const QRectF& first, const QRectF& second)
{
    return within(1, first.width(), second.width()) && within(1, first.height(), second.height())
           && within(1, first.top(), second.top());
}

} // namespace

bool SingleMoveGeometry::isAdjacent(const QRectF& first, const QRectF& second)
{
    const double gap =
        first.center().x() < second.center().x() ? second.left() - first.right() : first.left() - second.right();
    return isItemFrame(first) && isItemFrame(second) && within(1, first.top(), second.top())
           && within(2, first.height(), second.height()) && gap >= -largestOverlap && gap <= largestGap;
}

bool SingleMoveStep::keepsShape(const QRectF& targetFrame, const QRectF& neighborFrame) const
{
    return SingleMoveGeometry::isAdjacent(targetFrame, neighborFrame) && sameShape(targetFrame, originalTarget)
           && sameShape(neighborFrame, originalNeighbor);
}

bool SingleMoveStep::keepsSlot(const QRectF& targetFrame, const QRectF& neighborFrame) const
{
    const QRectF before = originalTarget | originalNeighbor;
    const QRectF now = targetFrame | neighborFrame;
    return keepsShape(targetFrame, neighborFrame) && within(2, before.left(), now.left())
           && within(2, before.right(), now.right()) && within(1, before.top(), now.top())
           && within(1, before.bottom(), now.bottom());
}

bool SingleMoveStep::matches(const QRectF& targetFrame, const QRectF& neighborFrame) const
{
    return keepsSlot(targetFrame, neighborFrame)
           && (targetFrame.center().x() < neighborFrame.center().x()) == targetOnLeft;
}

} // namespace Pellmora
