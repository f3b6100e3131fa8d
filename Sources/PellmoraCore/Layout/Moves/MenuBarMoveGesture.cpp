#include <PellmoraCore/Layout/Moves/MenuBarMoveGesture.h>

#include <algorithm>

namespace Pellmora::MenuBarMoveGesture {

namespace {

double pulledInside(double value, double minimum, double maximum)
{
    const double low = minimum + displayInset;
    const double high = maximum - displayInset;
    return low <= high ? std::clamp(value, low, high) : (minimum + maximum) / 2;
}

} // namespace

Points points(const QRectF& item, const QRectF& anchor, RelocationSide side, const QRectF& display)
{
    double dropX = side == RelocationSide::right ? anchor.right() + overshoot
                                                 : anchor.left() + std::min(anchor.width() / 2, overshoot);
    // Off the screen the drop point names the item's new left edge, and lifting the item out shifts its anchor left.
    if (dropX < display.left() && item.right() <= anchor.left())
        dropX -= item.width();
    const double y = anchor.center().y();
    return {.start = {item.center().x(), y}, .end = {dropX, y}};
}

QPointF clamped(QPointF point, const QRectF& display)
{
    // Unlike QRectF::contains, this leaves the right and bottom edges out: they belong to the next display.
    if (point.x() >= display.left() && point.x() < display.right() && point.y() >= display.top()
        && point.y() < display.bottom())
        return point;
    return {pulledInside(point.x(), display.left(), display.right()),
            pulledInside(point.y(), display.top(), display.bottom())};
}

bool processReleaseSkipped(QStringView bundleIdentifier)
{
    return bundleIdentifier == u"com.bitwarden.desktop" || bundleIdentifier == u"io.sipapp.Sip"
           || bundleIdentifier == u"com.figma.Desktop";
}

} // namespace Pellmora::MenuBarMoveGesture
