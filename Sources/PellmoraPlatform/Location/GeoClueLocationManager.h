#pragma once

#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Location/LocationManaging.h>

#include <QGeoCoordinate>

class QGeoPositionInfoSource;

namespace Pellmora {

/// The position according to GeoClue. That service asks the user itself, when updates first start, so access counts as
/// granted wherever it is installed, until it refuses.
class GeoClueLocationManager final : public LocationManaging {
public:
    GeoClueLocationManager();
    ~GeoClueLocationManager() override;

    [[nodiscard]] LocationAuthorization authorization() override;
    void requestAuthorization() override;
    void startUpdates() override;
    void stopUpdates() override;

private:
    Task<> lookForService();
    void setAuthorization(LocationAuthorization authorization);
    void refuse();
    void moveTo(const QGeoCoordinate& coordinate);

    LocationAuthorization m_authorization = LocationAuthorization::notDetermined;
    bool m_wasRefused = false; ///< Until updates are stopped, so that a refusal is not tried again and again.
    QGeoCoordinate m_reported;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    TaskHandle m_lookup;
    TaskScope m_tasks;
};

} // namespace Pellmora
