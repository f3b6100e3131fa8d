#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraApp/Triggers/Map/MapCamera.h>

namespace Pellmora {

/// The card for being inside or outside a circle, which is taken from a map or typed. While it is shown, the location
/// sensor runs.
class LocationConditionPresenter final : public ConditionPresenter {
    Q_OBJECT

public:
    LocationConditionPresenter(AppDocument& document, Parts parts, Trigger& draft);

    [[nodiscard]] ViewRecord describe() const override;
    void begin() override;
    void end() override;

    Q_INVOKABLE void setWhen(const QString& when) { setMode<LocationCondition>(when); }
    Q_INVOKABLE void setRegion(double latitude, double longitude, double kilometres);
    Q_INVOKABLE void takeRegion();

    /// In heights of the map.
    Q_INVOKABLE void pan(double east, double north);
    /// A factor above 1 comes closer.
    Q_INVOKABLE void zoom(double factor);
    Q_INVOKABLE void followUser();

private:
    [[nodiscard]] std::optional<TriggerFacts::Coordinate> userLocation() const;
    void userMoved();
    void moveCamera(MapCamera camera);

    MapCamera m_camera;
    bool m_followsUser = false;
    bool m_hasCameraMoved = false;
};

} // namespace Pellmora
