/*
 * Builds the supply in the order of its dependencies: a bus, the UPower mock on it, a battery and
 * the mains state, and only then the monitor that reads them.
 */
#include <Support/Platform/FakePowerSupply.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {

FakePowerSupply::FakePowerSupply(ManualClock& clock, bool onBattery)
    : m_bus(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address"_s,
                               u"--address=unix:path="_s + m_folder.filePath(u"bus"_s)})
{
    EXPECT_TRUE(m_bus.waitForOutput(u"\n"_s)) << m_bus.output().toStdString();
    // The daemon prints its address as one line, so the newline awaited above shows that the
    // address is complete.
    const QString address = m_bus.output().section(u'\n', 0, 0).trimmed();
    m_upower.emplace(u"upower"_s, u"org.freedesktop.UPower"_s, u"/org/freedesktop/UPower"_s, address);
    m_upower->call(u"AddChargingBattery"_s, {u"main"_s, u"Main"_s, 80.0, 60LL});
    m_upower->set(u"/org/freedesktop/UPower"_s, u"org.freedesktop.UPower"_s, u"OnBattery"_s, onBattery);

    m_monitor.emplace(clock, QDBusConnection::connectToBus(address, u"power on "_s + address));
    m_monitor->start();
    // Time stands still unless the test moves it. Each check therefore advances the clock by 200
    // ms, and the comma operator makes the battery's presence the result.
    EXPECT_TRUE(eventually([&] { return clock.advance(200ms), m_monitor->battery().has_value(); }));
    EXPECT_EQ(m_monitor->onBattery(), onBattery);
    m_monitor->stop();
}

FakePowerSupply::~FakePowerSupply() = default;

} // namespace Pellmora::Testing
