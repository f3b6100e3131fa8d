#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>

#include <algorithm>
#include <cmath>

namespace Pellmora::ShelfSpacerRules {
namespace {

constexpr QSizeF maximumZoneSize{1024, 100};
constexpr double edgeTolerance = 0.5;
constexpr double widthTolerance = 24;

bool isFinite(const QRectF& frame)
{
    return std::isfinite(frame.right()) && std::isfinite(frame.bottom());
}

struct Occupant {
    LayoutNode node;
    double maxX; ///< Where its right edge would be without the spacer.
};

QList<Occupant> occupants(const LayoutSnapshot& snapshot, const QRectF& spacer, const QRectF& zone)
{
    QList<Occupant> found;
    for (const LayoutNode& node : snapshot.nodes) {
        if (!node.id.runtimeID() && !node.id.windowNumber())
            continue;
        const bool isPushed = node.frame.right() <= spacer.left() + edgeTolerance;
        const QRectF unpushed = node.frame.translated(isPushed ? spacer.width() : 0, 0);
        if (overlapsZone(unpushed, zone))
            found.append({node, unpushed.right()});
    }
    return found;
}

} // namespace

bool validZone(const QRectF& zone)
{
    return isFinite(zone) && zone.isValid() && zone.width() <= maximumZoneSize.width()
           && zone.height() <= maximumZoneSize.height();
}

Plan plan(const LayoutSnapshot& snapshot, const QRectF& zone)
{
    using enum Plan::Kind;

    const LayoutOrder order = snapshot.order();
    if (!validZone(zone) || order.count(LayoutNodeID::shelfSpacer()) != 1)
        return {unavailable};
    const QRectF spacer = *snapshot.frame(LayoutNodeID::shelfSpacer());
    if (!isFinite(spacer) || spacer.width() <= 0)
        return {unavailable};

    const auto covered = occupants(snapshot, spacer, zone);
    if (covered.isEmpty())
        return {unneeded};
    if (std::abs(spacer.width() - zone.width()) > widthTolerance)
        return {unavailable};

    const Occupant& rightmost = *std::ranges::max_element(covered, {}, &Occupant::maxX);
    const auto isLevel = [&](const Occupant& other) { return rightmost.maxX - other.maxX <= edgeTolerance; };
    const auto item = rightmost.node.id.runtimeID();
    if (!item || std::ranges::count_if(covered, isLevel) != 1)
        return {unavailable};
    if (isBeside(spacer, rightmost.node.frame) && immediatelyRight(rightmost.node.id, order))
        return {reserved};
    return {place, *item};
}

std::optional<LayoutSlot> returnAnchor(const LayoutOrder& order)
{
    const qsizetype spacer = order.indexOf(LayoutNodeID::shelfSpacer());
    if (spacer < 0)
        return std::nullopt;
    const auto canAnchor = [&](qsizetype index) {
        return index >= 0 && index < order.size() && !order[index].windowNumber()
               && order[index] != LayoutNodeID::shelfSpacer();
    };
    if (canAnchor(spacer - 1))
        return LayoutSlot{order[spacer - 1], RelocationSide::right};
    if (canAnchor(spacer + 1))
        return LayoutSlot{order[spacer + 1], RelocationSide::left};
    return std::nullopt;
}

bool overlapsZone(const QRectF& frame, const QRectF& zone)
{
    const QRectF common = frame.intersected(zone);
    return isFinite(frame) && common.width() > edgeTolerance && common.height() > edgeTolerance;
}

bool isBeside(const QRectF& frame, const QRectF& anchor)
{
    return frame.center().x() > anchor.center().x() && std::abs(frame.left() - anchor.right()) <= adjacencyTolerance;
}

bool immediatelyRight(const LayoutNodeID& node, const LayoutOrder& order)
{
    const qsizetype index = order.indexOf(node);
    return index >= 0 && index + 1 < order.size() && order[index + 1] == LayoutNodeID::shelfSpacer();
}

} // namespace Pellmora::ShelfSpacerRules
