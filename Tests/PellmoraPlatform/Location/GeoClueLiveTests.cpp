/*
 * Checks the location service against a mock GeoClue on the bus: access is denied while nobody
 * answers there, and the position arrives once somebody does.
 */
#include <PellmoraPlatform/Location/LocationService.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/MockService.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(GeoClue, IsDeniedWhileAbsentAndGivesThePositionOnceItIsThere)
{
    LocationService service{{.onChange = [] {}}};
    service.start();
    EXPECT_TRUE(eventually([&] { return service.authorization() == LocationAuthorization::denied; }));

    const MockService geoClue(sourcePath("Tests/PellmoraPlatform/Location/geoclue.py"), "org.freedesktop.GeoClue2",
                              "/org/freedesktop/GeoClue2/Manager");
    // The first answer was a denial, so the service is told to ask again now that the mock is
    // there.
    service.refreshAuthorization();
    EXPECT_TRUE(eventually([&] { return service.location() == TriggerFacts::Coordinate(48.5, 2.25); }));
}

} // namespace
} // namespace Pellmora::Testing
