/*
 * Runs the battery monitor against a mocked UPower service that appears, changes and vanishes
 * while the monitor keeps running.
 */
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/MockService.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(PowerSourceMonitor, FollowsUPowerAsItComesChangesAndGoes)
{
    SystemClock clock;
    PowerSourceMonitor monitor(clock);
    std::optional<TriggerFacts::Battery> told;
    QObject::connect(&monitor, &PowerSourceMonitor::batteryChanged, [&] { told = monitor.battery(); });
    // Started before the service exists, so the monitor has to notice its arrival by itself.
    monitor.start();
    EXPECT_EQ(await(PowerSourceMonitor::read()).battery, std::nullopt);
    {
        const auto upower = MockService::upower();
        const QString device = u"org.freedesktop.UPower.Device"_s;
        const QString mouse = upower.call(u"AddChargingBattery"_s, {u"mouse"_s, u"Mouse"_s, 5.0, 60LL});
        // A battery that does not supply the computer must be ignored; otherwise the mouse's 5
        // percent could be told instead of 80.
        upower.set(mouse, device, u"PowerSupply"_s, false);
        const QString battery = upower.call(u"AddChargingBattery"_s, {u"main"_s, u"Main"_s, 80.0, 60LL});
        EXPECT_TRUE(eventually([&] { return told == TriggerFacts::Battery{.charging = true, .percent = 80}; }));

        upower.set(u"/org/freedesktop/UPower"_s, u"org.freedesktop.UPower"_s, u"OnBattery"_s, true);
        EXPECT_TRUE(eventually([&] { return monitor.onBattery(); }));
        // The expected battery below no longer charges, since its charging member keeps its
        // default.
        upower.set(battery, device, u"State"_s, 2U);
        upower.set(battery, device, u"Percentage"_s, 19.5);
        EXPECT_TRUE(eventually([&] { return told == TriggerFacts::Battery{.onBattery = true, .percent = 19.5}; }));
    }
    // The mock ended with the block above, and both facts must be withdrawn with it.
    EXPECT_TRUE(eventually([&] { return !told && !monitor.onBattery(); }));
}

} // namespace
} // namespace Pellmora
