/*
 * Plain value types that carry one weather reading to whoever shows it. A snapshot holds a status
 * and, beside it, the place, the current conditions, the forecasts and the alerts, which start out
 * absent or empty, so a default snapshot is disabled and has no data. An alert is a separate value
 * that reduces a hazard to a phase and a number of hours.
 */
#pragma once

#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QDateTime>

#include <optional>
#include <set>
#include <vector>

/// What the weather service knows at one moment, and the alert it raises for rain, snow or ice.
namespace Pellmora {

enum class ShelfWeatherHazard { rain, snow, ice };
// The texts stand in the order of the enumerators and have to stay in step with them.
constexpr auto rawValues(ShelfWeatherHazard)
{
    return RawValues{"rain", "snow", "ice"};
}

enum class ShelfWeatherStatus {
    // Being first, this is what a value-initialised status means; the snapshot names disabled as
    // its default instead.
    failed,
    disabled,
    notConfigured,
    permissionRequired,
    permissionDenied,
    locationUnavailable,
    loading,
    available,
};
constexpr auto rawValues(ShelfWeatherStatus)
{
    return RawValues{
        "failed",  "disabled", "notConfigured", "permissionRequired", "permissionDenied", "locationUnavailable",
        "loading", "available"};
}

/// Why the weather could not be read, with the failed status.
enum class ShelfWeatherFailure { requestFailed, invalidManualLocation };

enum class ShelfWeatherLocationAuthorization { notDetermined, denied, authorized };

struct ShelfWeatherPlace {
    QString name{};
    std::optional<QString> administrativeArea{};
    double latitude = 0;
    double longitude = 0;

    // Coordinates are compared exactly, so the slightest shift makes a different place.
    friend bool operator==(const ShelfWeatherPlace&, const ShelfWeatherPlace&) = default;
};

/// Temperatures are degrees Celsius; chances are 0 to 1.
struct ShelfWeatherConditions {
    double temperature = 0;
    QString symbol{};
    std::optional<ShelfWeatherHazard> hazard{};

    friend bool operator==(const ShelfWeatherConditions&, const ShelfWeatherConditions&) = default;
};

struct ShelfWeatherHour {
    QDateTime time{};
    double temperature = 0;
    // A fraction: 0.35 is 35 percent.
    double precipitationChance = 0;
    QString symbol{};
    std::optional<ShelfWeatherHazard> hazard{};

    friend bool operator==(const ShelfWeatherHour&, const ShelfWeatherHour&) = default;
};

struct ShelfWeatherDay {
    QDateTime date{};
    double low = 0;
    double high = 0;
    double precipitationChance = 0;
    QString symbol{};

    friend bool operator==(const ShelfWeatherDay&, const ShelfWeatherDay&) = default;
};

/// An alert that a weather authority issued.
struct ShelfWeatherOfficialAlert {
    QString summary{};
    QString source{};

    friend bool operator==(const ShelfWeatherOfficialAlert&, const ShelfWeatherOfficialAlert&) = default;
};

struct ShelfWeatherSnapshot {
    ShelfWeatherStatus status = ShelfWeatherStatus::disabled;
    /// With the failed status.
    std::optional<ShelfWeatherFailure> failure{};
    // Absent when unknown, since a default place would read as latitude 0, longitude 0, which is a
    // real point.
    std::optional<ShelfWeatherPlace> place{};
    std::optional<ShelfWeatherConditions> current{};
    // Unlike the optional members, an empty list can't tell "nothing to report" from "not read".
    std::vector<ShelfWeatherHour> hourly{};
    std::vector<ShelfWeatherDay> daily{};
    std::vector<ShelfWeatherOfficialAlert> officialAlerts{};
    std::vector<ShelfWeatherHazard> upcomingHazards{};
    std::optional<QString> attribution{};
    // Iterates as rain, snow, ice whatever the order of insertion, while the vector of upcoming
    // hazards keeps its own order and any duplicates.
    std::set<ShelfWeatherHazard> enabledHazards{};
    ShelfTemperatureUnit temperatureUnit = ShelfTemperatureUnit::celsius;
    /// Seconds.
    double alertDuration = 20;
    // Takes part in the equality below, so two snapshots with the same weather still differ when
    // their times do.
    std::optional<QDateTime> lastUpdated{};

    friend bool operator==(const ShelfWeatherSnapshot&, const ShelfWeatherSnapshot&) = default;
};

/// A hazard that starts or stops within so many hours.
struct ShelfWeatherAlert {
    enum class Phase { starting, stopping };

    ShelfWeatherHazard hazard = ShelfWeatherHazard::rain;
    Phase phase = Phase::starting;
    // With snow and stopping, 2 means that the snow stops within two hours.
    int hours = 0;

    friend bool operator==(const ShelfWeatherAlert&, const ShelfWeatherAlert&) = default;
};

} // namespace Pellmora
