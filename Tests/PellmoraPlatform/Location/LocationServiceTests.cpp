/*
 * Checks with a fake location manager that positions are followed only between start and stop, and
 * only while access is granted.
 */
#include <PellmoraPlatform/Location/LocationService.h>
#include <Support/Platform/FakeServices.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(LocationService, KnowsThePositionOnlyWhileItIsWantedAndAllowed)
{
    // The service owns the manager; this pointer stays valid as long as the service lives.
    auto* system = new FakeLocationManager;
    int changes = 0;
    LocationService service{{.onChange = [&] { ++changes; }}, std::unique_ptr<LocationManaging>(system)};

    service.start();
    service.requestAuthorization();
    EXPECT_FALSE(system->isUpdating);
    system->answer(LocationAuthorization::authorized);
    EXPECT_TRUE(system->isUpdating);

    system->locate({1, 2});
    system->locate({1, 2});
    EXPECT_EQ(service.location(), TriggerFacts::Coordinate(1, 2));
    // The grant and two equal positions make two changes, not three.
    EXPECT_EQ(changes, 2);

    system->answer(LocationAuthorization::denied);
    service.requestAuthorization();
    EXPECT_FALSE(service.location());
    // After a denial, asking again does not reach the system.
    EXPECT_EQ(system->requests, 1);

    service.stop();
    system->locate({3, 4});
    EXPECT_FALSE(service.location());
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace Pellmora::Testing
