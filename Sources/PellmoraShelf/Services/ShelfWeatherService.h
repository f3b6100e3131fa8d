#pragma once

#include <PellmoraCore/Shelf/Weather/ShelfWeatherSnapshot.h>

#include <QObject>

namespace Pellmora {

/// The weather at a place and the hazards to come. Reports each new snapshot on the main thread.
class ShelfWeatherService : public QObject {
    Q_OBJECT

public:
    struct Settings {
        bool enabled = false;
        ShelfWeatherLocationSource locationSource = ShelfWeatherLocationSource::currentLocation;
        std::optional<ShelfWeatherPlace> manualPlace{};
        ShelfTemperatureUnit temperatureUnit = ShelfTemperatureUnit::celsius;
        double alertDuration = 20;
        bool rainEnabled = true;
        bool snowEnabled = true;
        bool iceEnabled = true;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    /// Starts the service when enabled, stops it when not.
    virtual void configure(const Settings& settings) = 0;
    /// Marks it disabled and reports a disabled snapshot.
    virtual void stop() = 0;
    virtual void refreshNow() = 0;
    virtual void requestLocationPermission() = 0;
    [[nodiscard]] virtual ShelfWeatherLocationAuthorization locationAuthorization() const = 0;
    /// The alert that the current hazard and the coming hours call for, among the enabled hazards.
    [[nodiscard]] virtual std::optional<ShelfWeatherAlert> alert(std::optional<ShelfWeatherHazard> current,
                                                                 const std::vector<ShelfWeatherHour>& hourly,
                                                                 const std::set<ShelfWeatherHazard>& enabled) const = 0;

Q_SIGNALS:
    void changed(const ShelfWeatherSnapshot& snapshot);
};

/// Knows no weather and raises no alert.
class InertShelfWeatherService final : public ShelfWeatherService {
public:
    void configure(const Settings& given) override { settings = given; }
    void stop() override { settings.enabled = false; }
    void refreshNow() override {}
    void requestLocationPermission() override {}
    [[nodiscard]] ShelfWeatherLocationAuthorization locationAuthorization() const override
    {
        return ShelfWeatherLocationAuthorization::notDetermined;
    }
    [[nodiscard]] std::optional<ShelfWeatherAlert> alert(std::optional<ShelfWeatherHazard>,
                                                         const std::vector<ShelfWeatherHour>&,
                                                         const std::set<ShelfWeatherHazard>&) const override
    {
        return std::nullopt;
    }

    Settings settings{};
};

} // namespace Pellmora
