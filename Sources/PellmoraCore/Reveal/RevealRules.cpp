/*
 * Classifies a point on the menu bar and decides from that whether scrolling or hovering there may
 * reveal items. Both gestures start from `spot()`, accept the notch outright and otherwise demand
 * a distance from the application menus. Hovering is the stricter of the two: it needs empty space
 * to the left of all items.
 */
#include <PellmoraCore/Reveal/RevealRules.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {
namespace {

bool spansX(const QRectF& frame, double x)
{
    // The right edge is excluded, so a point where two frames touch belongs to just one of them.
    return x >= frame.left() && x < frame.right();
}

/// An implausibly narrow menu is taken as misread: what looks like empty space beside it may be menus.
bool isClearOfMenus(double x, const MenuBarGeometry& geometry, double clearance)
{
    const auto edge = geometry.applicationMenuMaxX;
    // With the bar starting at 0, a menu edge at 200 and a clearance of 10, x must be above 210. A
    // menu edge at 50 is below the minimum width, so no x passes.
    return edge && *edge - geometry.bar.left() >= RevealRules::minimumApplicationMenuWidth && x > *edge + clearance;
}

} // namespace

bool RevealRules::isInBar(QPointF point, const QRectF& bar)
{
    return spansX(bar, point.x()) && point.y() >= bar.top() && point.y() < bar.bottom();
}

MenuBarSpot RevealRules::spot(QPointF point, const MenuBarGeometry& geometry)
{
    const double x = point.x();
    if (!isInBar(point, geometry.bar))
        return MenuBarSpot::outside;
    // The order of the checks settles overlaps: the notch goes before items, and items before
    // menus. An item that reaches over the menus is therefore still an item.
    if (geometry.notch && spansX(*geometry.notch, x))
        return MenuBarSpot::notch;
    if (std::ranges::any_of(geometry.items, [x](const QRectF& item) { return spansX(item, x); }))
        return MenuBarSpot::item;
    if (!geometry.applicationMenuMaxX)
        return MenuBarSpot::unknown;
    return x <= *geometry.applicationMenuMaxX ? MenuBarSpot::applicationMenu : MenuBarSpot::empty;
}

bool RevealRules::allowsScroll(QPointF point, const MenuBarGeometry& geometry)
{
    const MenuBarSpot here = spot(point, geometry);
    // Items need the clearance too, because `spot()` reports an item even where it lies over the
    // menus.
    if (here == MenuBarSpot::item || here == MenuBarSpot::empty)
        return isClearOfMenus(point.x(), geometry, scrollClearance);
    return here == MenuBarSpot::notch;
}

bool RevealRules::allowsHover(QPointF point, const MenuBarGeometry& geometry)
{
    const MenuBarSpot here = spot(point, geometry);
    if (here != MenuBarSpot::empty)
        return here == MenuBarSpot::notch;
    // A gap between two items is empty space as well, but is refused here. Without any items, only
    // the clearance counts.
    return isClearOfMenus(point.x(), geometry, hoverClearance)
           && std::ranges::all_of(geometry.items, [&](const QRectF& item) { return point.x() < item.left(); });
}

bool RevealedLayout::isLaidOut(const QList<double>& revealedMaxXs, double screenMinX)
{
    const auto isKnown = [](double maxX) { return std::isfinite(maxX); };
    // With no finite position at all, an empty list included, there is nothing to wait for.
    // Otherwise one item past the edge is enough: for a screen starting at 0, [-40, 25] is laid
    // out and [-40, -5] is not.
    return std::ranges::none_of(revealedMaxXs, isKnown)
           || std::ranges::any_of(revealedMaxXs, [&](double maxX) { return isKnown(maxX) && maxX > screenMinX; });
}

} // namespace Pellmora
