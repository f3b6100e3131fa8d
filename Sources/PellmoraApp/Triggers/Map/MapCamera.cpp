/*
 * Computes views from a centre and a height in degrees, returning a new camera instead of changing
 * the old one. New centres pass through `onEarth` and new spans through `limitedSpan`, which keep
 * them in range.
 */
#include <PellmoraApp/Triggers/Map/MapCamera.h>

#include <PellmoraCore/Triggers/TriggerRules.h>

#include <QtMath>

namespace Pellmora {

namespace {

constexpr double pole = 90;
constexpr double narrowestSpan = 500 / MapCamera::metresPerDegree;
// Two radii hold the circle; the other 0.6 is margin, 0.3 above and 0.3 below.
constexpr double radiiInView = 2.6;
/// Meridians meet at the poles; the map stops short of drawing them so.
constexpr double leastMeridianSpacing = 0.02;

double limitedSpan(double degrees)
{
    return std::clamp(degrees, narrowestSpan, 2 * pole);
}

TriggerFacts::Coordinate onEarth(double latitude, double longitude)
{
    return {std::clamp(latitude, -pole, pole), wrappedLongitude(longitude)};
}

} // namespace

double wrappedLongitude(double degrees)
{
    // The remainder is taken from the nearest multiple, so 190 becomes -170.
    return std::remainder(degrees, 360);
}

MapCamera MapCamera::around(const LocationCondition::Region& region)
{
    return {onEarth(region.latitude, region.longitude), limitedSpan(radiiInView * region.radius / metresPerDegree)};
}

MapCamera MapCamera::panned(double east, double north) const
{
    return {onEarth(centre.latitude + north * latitudeSpan, centre.longitude + east * longitudeSpan()), latitudeSpan};
}

MapCamera MapCamera::zoomed(double factor) const
{
    return {centre, limitedSpan(latitudeSpan / factor)};
}

double MapCamera::longitudeSpan() const
{
    // Meridians draw together with the cosine of the latitude: at 60 degrees the span doubles.
    return latitudeSpan / std::max(std::cos(qDegreesToRadians(centre.latitude)), leastMeridianSpacing);
}

QPointF MapCamera::offset(TriggerFacts::Coordinate place) const
{
    // Wrapping the difference carries it over the date line: from 179 to -179 is 2 degrees east,
    // not 358 west.
    return {wrappedLongitude(place.longitude - centre.longitude) / longitudeSpan(),
            (place.latitude - centre.latitude) / latitudeSpan};
}

LocationCondition::Region MapCamera::visibleRegion() const
{
    const TriggerFacts::Coordinate top{std::min(centre.latitude + latitudeSpan / 2, pole), centre.longitude};
    return {centre.latitude, centre.longitude, TriggerRules::distance(centre, top)};
}

} // namespace Pellmora
