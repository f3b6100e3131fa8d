/*
 * Paints a map in layers, each over the one before: grid, region, crosshair, user and, last, the
 * scale. `MapCamera` gives positions in heights of the map, and `point` turns them into item
 * coordinates. The grid and the scale first choose a round step from the largest gap allowed on
 * screen, then draw and label by that step.
 */
#include <PellmoraApp/Triggers/Map/MapDrawing.h>

#include <PellmoraFoundation/Literals.h>

#include <QPainter>
#include <QPainterPath>

namespace Pellmora {

namespace {

// In points.
constexpr double widestParallelGap = 100;
constexpr double widestMeridianGap = 170;
constexpr double longestScale = 110;
constexpr double labelInset = 5;
/// The labels of the meridians lie along the top, and the scale along the bottom.
constexpr double labelBand = 30;

/// The greatest of 1, 2 and 5 times a power of ten that is no more than `limit`.
double roundStep(double limit)
{
    // The limit must be positive for the logarithm. For 37 the power is 10; 37 is below 50 but not
    // below 20, so the step is 20.
    const double power = std::pow(10, std::floor(std::log10(limit)));
    return power * (limit >= 5 * power ? 5 : limit >= 2 * power ? 2 : 1);
}

/// The multiples of `step` within `reach` of `centre`.
std::vector<double> multiplesAround(double centre, double reach, double step)
{
    std::vector<double> multiples;
    // Multiplying a whole index avoids the error that adding up steps would gather. With centre
    // 12, reach 5 and step 5 the index starts at 2 and yields 10 and 15.
    for (double index = std::ceil((centre - reach) / step); index * step <= centre + reach; ++index)
        multiples.push_back(index * step);
    return multiples;
}

QString degreesText(double degrees, double step)
{
    // Just enough decimals to tell neighbouring lines apart: a step of 0.05 needs 2, a step of 20
    // none. The small subtraction keeps a rounding error in the logarithm from adding a digit to a
    // step such as 0.1.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
    // A value nearer to zero than half a step can only be the zero line, so it is printed as a
    // plain 0, without a sign left by rounding.
    return QString::number(std::abs(degrees) < step / 2 ? 0 : degrees, 'f', decimals) + u'°';
}

QString distanceText(double metres)
{
    return metres < metresPerKilometre ? u"%1 m"_s.arg(metres) : u"%1 km"_s.arg(metres / metresPerKilometre);
}

QColor faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

} // namespace

MapDrawing::MapDrawing(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Every property notifies through `changed`, so setting a new value for one of them is enough
    // to repaint.
    connect(this, &MapDrawing::changed, this, [this] { update(); });
}

void MapDrawing::paint(QPainter* painter)
{
    // A variant that holds no `MapScene` yields a default one, which paints the grid, crosshair
    // and scale without region or user.
    const auto [camera, region, user] = m_scene.value<MapScene>();
    QPainterPath outline;
    outline.addRoundedRect(boundingRect(), m_radius, m_radius);
    painter->setClipPath(outline);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(m_font);

    paintParallels(*painter, camera);
    paintMeridians(*painter, camera);
    if (region)
        paintRegion(*painter, camera, *region);
    paintCrosshair(*painter);
    if (user)
        paintUser(*painter, point(camera, *user));
    paintScale(*painter, camera);
}

QPointF MapDrawing::point(const MapCamera& camera, TriggerFacts::Coordinate place) const
{
    const QPointF offset = camera.offset(place) * height();
    // Latitude grows upwards but y grows downwards, hence the minus.
    return boundingRect().center() + QPointF(offset.x(), -offset.y());
}

void MapDrawing::paintParallels(QPainter& painter, const MapCamera& camera) const
{
    // With 0.09 degrees over 300 points, 100 points cover 0.03 degrees; the step becomes 0.02 and
    // the lines lie about 67 points apart.
    const double step = roundStep(camera.latitudeSpan * widestParallelGap / height());
    for (const double latitude : multiplesAround(camera.centre.latitude, camera.latitudeSpan / 2, step)) {
        // Near a pole the view reaches beyond it, where there are no parallels.
        if (std::abs(latitude) > 90)
            continue;
        // The half point centres the one-point line between whole coordinates, which keeps it
        // sharp under antialiasing.
        const double y = std::floor(point(camera, {latitude, 0}).y()) + 0.5;
        const bool hasRoom = y > labelBand && y < height() - labelBand;
        paintGridLine(painter, {0, y, width(), y}, {labelInset, y - 3},
                      hasRoom ? degreesText(latitude, step) : QString());
    }
}

void MapDrawing::paintMeridians(QPainter& painter, const MapCamera& camera) const
{
    // `longitudeSpan` covers a length equal to the map's height, so it is divided by the height
    // even though x is being measured.
    const double degreesPerPoint = camera.longitudeSpan() / height();
    const double step = roundStep(degreesPerPoint * widestMeridianGap);
    // Longitudes run on past 180 here so that x stays linear; only the label is wrapped. Around a
    // centre of 179, the line at 182 reads -178.
    for (const double longitude : multiplesAround(camera.centre.longitude, degreesPerPoint * width() / 2, step)) {
        const double x = std::floor(width() / 2 + (longitude - camera.centre.longitude) / degreesPerPoint) + 0.5;
        const QString label = degreesText(wrappedLongitude(longitude), step);
        const bool hasRoom = x + painter.fontMetrics().horizontalAdvance(label) + 2 * labelInset < width();
        paintGridLine(painter, {x, 0, x, height()}, {x + labelInset, 14}, hasRoom ? label : QString());
    }
}

void MapDrawing::paintGridLine(QPainter& painter, QLineF line, QPointF labelOrigin, const QString& label) const
{
    painter.setPen(faded(m_ink, 0.1f));
    painter.drawLine(line);
    painter.setPen(faded(m_ink, 0.5f));
    painter.drawText(labelOrigin, label);
}

void MapDrawing::paintRegion(QPainter& painter, const MapCamera& camera, const LocationCondition::Region& region) const
{
    // Metres become degrees, then a share of the height, then points: 0.01 degrees in a span of
    // 0.1 on 300 points gives a radius of 30.
    const double radius = region.radius / MapCamera::metresPerDegree / camera.latitudeSpan * height();
    painter.setPen(QPen(m_accent, 2));
    painter.setBrush(faded(m_accent, 0.18f));
    painter.drawEllipse(point(camera, {region.latitude, region.longitude}), radius, radius);
}

void MapDrawing::paintUser(QPainter& painter, QPointF position) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(m_accent, 0.2f));
    painter.drawEllipse(position, 13, 13);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(m_accent);
    painter.drawEllipse(position, 6, 6);
}

void MapDrawing::paintCrosshair(QPainter& painter) const
{
    // The centre is rounded to whole coordinates so that the two-point strokes have sharp edges.
    const QPointF centre = boundingRect().center().toPoint();
    painter.setPen(QPen(faded(m_ink, 0.45f), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF arm : {QPointF(5, 0), QPointF(0, 5)})
        painter.drawLine(centre - arm, centre + arm);
}

void MapDrawing::paintScale(QPainter& painter, const MapCamera& camera) const
{
    const double metresPerPoint = camera.latitudeSpan * MapCamera::metresPerDegree / height();
    // For 10 km over 300 points, 110 points stand for about 3667 m; this rounds down to 2000 m and
    // a bar of 60 points.
    const double metres = roundStep(longestScale * metresPerPoint);
    const QRectF bar(10.5, height() - 14.5, std::round(metres / metresPerPoint), 4);
    painter.setPen(faded(m_ink, 0.7f));
    painter.drawPolyline(QPolygonF({bar.topLeft(), bar.bottomLeft(), bar.bottomRight(), bar.topRight()}));
    painter.drawText(bar.bottomRight() + QPointF(labelInset, 1), distanceText(metres));
}

} // namespace Pellmora

#include "moc_MapDrawing.cpp"
