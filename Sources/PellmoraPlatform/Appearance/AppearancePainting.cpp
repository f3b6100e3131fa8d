/*
 * Paints a menu bar style in layers: shadow, tint, border. The style and the bar first become a
 * list of segments, and one outline built from them serves all three layers. The shadow also
 * measures distances to the segments themselves, so `outlineOf` and `distanceTo` must go on
 * describing the same shape.
 */
#include <PellmoraPlatform/Appearance/AppearancePainting.h>

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Pellmora::AppearancePainting {

namespace {

// Serves as the standard deviation of the blur.
constexpr double shadowRadius = 6;
constexpr QPointF shadowOffset{0, 2};
/// Where the shadow has faded to nothing.
constexpr int shadowReach = 20;

double radiusOf(const Segment& segment, MenuBarEndCap cap)
{
    // Half the shorter side, so that a cap fits a segment narrower than it is high: 10 by 24 gives
    // a radius of 5.
    return cap == MenuBarEndCap::round ? std::min(segment.frame.width(), segment.frame.height()) / 2 : 0;
}

QPainterPath outlineOf(const QList<Segment>& shape)
{
    QPainterPath path;
    for (const Segment& segment : shape) {
        const QRectF& frame = segment.frame;
        const double leading = radiusOf(segment, segment.leadingCap);
        const double trailing = radiusOf(segment, segment.trailingCap);
        const double middle = frame.center().y();

        // Runs along the bottom, up the trailing end, back along the top and down the leading end.
        // `arcTo` counts degrees counter-clockwise from three o'clock, so the trailing arc goes
        // from the bottom at -90 through the right to the top.
        path.moveTo(frame.left() + leading, frame.bottom());
        path.lineTo(frame.right() - trailing, frame.bottom());
        // For a square end the next line draws the upright side, and on the leading end
        // `closeSubpath` does.
        if (trailing > 0)
            path.arcTo(frame.right() - 2 * trailing, middle - trailing, 2 * trailing, 2 * trailing, -90, 180);
        path.lineTo(frame.right() - trailing, frame.top());
        path.lineTo(frame.left() + leading, frame.top());
        if (leading > 0)
            path.arcTo(frame.left(), middle - leading, 2 * leading, 2 * leading, 90, 180);
        path.closeSubpath();
    }
    return path;
}

/// Negative inside the segment.
double distanceTo(const Segment& segment, QPointF point)
{
    // Folds the four corners onto one and measures from the centre of its circle. In a 100 by 20
    // segment with round caps the radius is 10. A point 55 to the right of the centre has x = 15
    // and y = 0, which puts it 15 - 10 = 5 outside, and the centre itself gives -10.
    const QPointF offset = point - segment.frame.center();
    const double radius = radiusOf(segment, offset.x() < 0 ? segment.leadingCap : segment.trailingCap);
    const double x = std::abs(offset.x()) - segment.frame.width() / 2 + radius;
    const double y = std::abs(offset.y()) - segment.frame.height() / 2 + radius;
    return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
}

/// The blurred shape within `area`, one pixel to the point. Across an edge, a blur follows the error function.
QImage blurredShape(const QList<Segment>& shape, const QRect& area, const QColor& ink)
{
    // This format is not premultiplied, so the ink's colour goes in unscaled and the alpha alone
    // fades.
    QImage image(area.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Samples the middle of the pixel. Taking the offset away here moves the shadow down
            // by 2.
            const QPointF point = area.topLeft() + QPointF(x + 0.5, y + 0.5) - shadowOffset;
            // The reach is a fair upper limit: 20 is over three deviations, where coverage is
            // about 0.0004 and even opaque ink rounds to alpha 0.
            double distance = shadowReach;
            for (const Segment& segment : shape)
                distance = std::min(distance, distanceTo(segment, point));
            // Coverage is 0.5 on the edge, about 0.16 at 6 points outside and about 0.84 at 6
            // points inside.
            const double coverage = std::erfc(distance / (shadowRadius * std::numbers::sqrt2)) / 2;
            row[x] = qRgba(ink.red(), ink.green(), ink.blue(), qRound(ink.alpha() * coverage));
        }
    }
    return image;
}

/// The shadow lies around the shape but not under it, where it would muddy a translucent tint.
void paintShadow(QPainter& painter, const QList<Segment>& shape, const QPainterPath& outline, const QColor& ink)
{
    const QRect area =
        outline.boundingRect().toAlignedRect().adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach);
    QPainterPath around = outline;
    // A path fills by the odd-even rule unless told otherwise, so the rectangle around the outline
    // leaves the shape as a hole.
    around.addRect(area);

    QBrush shadow(blurredShape(shape, area, ink));
    // An image brush is laid from the painter's origin, so it has to be shifted to where the area
    // begins.
    shadow.setTransform(QTransform::fromTranslate(area.left(), area.top()));
    painter.fillPath(around, shadow);
}

QBrush tintOf(const MenuBarAppearanceStyle& style, const QRectF& bar)
{
    if (style.tintMode == MenuBarTintMode::none)
        return Qt::NoBrush;
    if (style.tintMode == MenuBarTintMode::solid)
        return color(style.solidColor);

    // Qt keeps one stop for each location, so two that make a hard edge must stand a hair apart.
    constexpr double hair = 1e-6;
    // Spans the bar and not the single segments, so the colours of a split shape run on across the
    // gap.
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    // Below 0, so that a first stop at 0 keeps its place.
    double previous = -1;
    for (const auto& stop : MenuBarAppearanceStyle::normalized(style.gradientStops)) {
        // Two stops at 0.5 land at 0.5 and 0.500001. The limit of 1 keeps the nudge within the
        // range that a gradient accepts.
        previous = std::min(std::max(stop.location.value(), previous + hair), 1.0);
        gradient.setColorAt(previous, color(stop.color));
    }
    return gradient;
}

} // namespace

QList<Segment> segments(const MenuBarAppearanceStyle& style, const QRectF& bar, const std::optional<QRectF>& notch)
{
    // Without a shape the whole bar is one square segment, and the inset does not apply.
    if (style.shapeMode == MenuBarShapeMode::none)
        return {{bar}};

    const double inset = style.inset ? MenuBarAppearanceStyle::insetPoints : 0;
    const double left = bar.left() + inset;
    const double right = bar.right() - inset;

    QList<Segment> shape;
    const auto add = [&](double from, double to, MenuBarEndCap leadingCap, MenuBarEndCap trailingCap) {
        // A stretch without width is left out, as when the notch begins at the bar's left end, so
        // the list can hold fewer segments than expected or none.
        if (to > from)
            shape.append({QRectF(from, bar.top(), to - from, bar.height()), leadingCap, trailingCap});
    };
    if (style.shapeMode == MenuBarShapeMode::full) {
        add(left, right, style.leadingCap, style.trailingCap);
    } else {
        constexpr double halfGap = MenuBarAppearanceStyle::splitGapWidth / 2;
        // The style's caps go to the outer ends, while the ends at the gap are round whatever the
        // style says.
        add(left, notch ? notch->left() : bar.center().x() - halfGap, style.leadingCap, MenuBarEndCap::round);
        add(notch ? notch->right() : bar.center().x() + halfGap, right, MenuBarEndCap::round, style.trailingCap);
    }
    return shape;
}

void paint(QPainter& painter, const MenuBarAppearanceStyle& style, const QRectF& bar,
           const std::optional<QRectF>& notch)
{
    const auto shape = segments(style, bar, notch);
    const QPainterPath outline = outlineOf(shape);

    // Saved and restored so that the caller's render hints and brushes stay as they were.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (style.shadowEnabled)
        paintShadow(painter, shape, outline, color(style.shadowColor));
    painter.fillPath(outline, tintOf(style, bar));
    // Comes after the tint, because the inner half of the stroke lies over it. The test matters
    // since Qt draws a pen of width 0 as a line one pixel wide.
    if (style.borderWidth > 0)
        painter.strokePath(
            outline, QPen(color(style.borderColor), style.borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.restore();
}

QColor color(const AppearanceColor& stored)
{
    return QColor::fromRgbF(float(stored.red), float(stored.green), float(stored.blue), float(stored.alpha));
}

} // namespace Pellmora::AppearancePainting
