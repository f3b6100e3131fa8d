#pragma once

#include <PellmoraCore/Triggers/TriggerCondition.h>
#include <PellmoraCore/Triggers/TriggerFacts.h>

#include <QPointF>

namespace Pellmora {

inline constexpr double metresPerKilometre = 1000;

/// What a map shows: north is up, and shapes are true at its centre. Offsets are in heights of the map.
struct MapCamera {
    /// Along a meridian.
    static constexpr double metresPerDegree = 111'195;

    TriggerFacts::Coordinate centre{};
    /// The degrees from the bottom edge to the top.
    double latitudeSpan = 10 * metresPerKilometre / metresPerDegree;

    /// Shows the whole circle, with a margin.
    [[nodiscard]] static MapCamera around(const LocationCondition::Region& region);

    [[nodiscard]] MapCamera panned(double east, double north) const;
    [[nodiscard]] MapCamera zoomed(double factor) const;

    /// The degrees of longitude that are as wide as the map is high.
    [[nodiscard]] double longitudeSpan() const;
    /// To the east and to the north of the centre, by the shorter way round.
    [[nodiscard]] QPointF offset(TriggerFacts::Coordinate place) const;
    /// The circle around the centre that reaches the top edge, or the pole.
    [[nodiscard]] LocationCondition::Region visibleRegion() const;

    bool operator==(const MapCamera&) const = default;
};

/// The same meridian, from -180 to 180 degrees.
[[nodiscard]] double wrappedLongitude(double degrees);

} // namespace Pellmora
