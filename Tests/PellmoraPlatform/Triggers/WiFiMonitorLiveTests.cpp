/*
 * Drives a WiFiMonitor over the system bus against a mock NetworkManager that lives only inside
 * the tests. The monitor's onChange callback copies its reading into `told`, so waiting on `told`
 * shows that a change was announced and not merely stored. The mock's calls return strings that
 * later calls take to name a device, a connection or an access point.
 */
#include <PellmoraPlatform/Triggers/WiFiMonitor.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/MockService.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

struct WiFi : testing::Test {
    static QString addDevice(const MockService& manager)
    {
        constexpr int disconnected = 30;
        return manager.call(u"AddWiFiDevice"_s, {u"radio"_s, u"wlan0"_s, disconnected});
    }

    QString addNetwork(const MockService& manager, const QString& device, const QString& name)
    {
        // The counter is raised before it is used, so the first object is ap1. Networks that share
        // a name still get objects of their own.
        return manager.call(u"AddAccessPoint"_s, {device, u"ap%1"_s.arg(++networks), name, u"00:00:00:00:00:01"_s, 2U,
                                                  2425U, 5400U, QVariant::fromValue(uchar(80)), 0U});
    }

    SystemClock clock;
    std::optional<TriggerFacts::WiFi> told;
    WiFiMonitor monitor{clock, QDBusConnection::systemBus(), {.onChange = [this] { told = monitor.reading(); }}};
    int networks = 0;
};

TEST_F(WiFi, FollowsNetworkManagerAsItComesChangesAndGoes)
{
    monitor.start();
    EXPECT_TRUE(eventually([&] { return monitor.eventMonitoringError().has_value(); }));
    EXPECT_EQ(monitor.reading(), std::nullopt);
    {
        const auto manager = MockService::networkManager();
        const QString device = addDevice(manager);
        // An empty WiFi value means a device without a connection. It differs from nullopt, which
        // means that nothing can be read.
        EXPECT_TRUE(eventually([&] { return told == TriggerFacts::WiFi{}; }));
        EXPECT_EQ(monitor.eventMonitoringError(), std::nullopt);

        const QString accessPoint = addNetwork(manager, device, u"Café"_s);
        const QString connection = manager.call(u"AddWiFiConnection"_s, {device, u"cafe"_s, u"Café"_s, QString()});
        constexpr uint activated = 2;
        manager.call(u"AddActiveConnection"_s, {QStringList{device}, connection, accessPoint, u"active"_s, activated});
        EXPECT_TRUE(eventually([&] { return told == TriggerFacts::WiFi{true, u"Café"_s}; }));

        manager.call(u"SetDeviceDisconnected"_s, {device});
        EXPECT_TRUE(eventually([&] { return told == TriggerFacts::WiFi{}; }));
    }
    // The end of the block destroyed the mock, so the reading has to fall back to nothing.
    EXPECT_TRUE(eventually([&] { return !told; }));
}

TEST_F(WiFi, ListsEachNamedNetworkOnceInNaturalOrder)
{
    EXPECT_TRUE(await(monitor.nearbyNetworkNames()).isEmpty());
    const auto manager = MockService::networkManager();
    const QString device = addDevice(manager);
    // Four access points give two names: the empty one is dropped, the repeated one is merged, and
    // 2 comes before 10 although a comparison by characters would put "1" first.
    for (const QString& name : {u"Floor 10"_s, QString(), u"floor 2"_s, u"Floor 10"_s})
        addNetwork(manager, device, name);
    EXPECT_EQ(await(monitor.nearbyNetworkNames()), (QStringList{u"floor 2"_s, u"Floor 10"_s}));
}

} // namespace
} // namespace Pellmora
