/*
 * Checks which changes the lifecycle monitor reports, and when. The monitor takes a snapshot every
 * two seconds, stretched by its pace, and compares it with the last one. Tests change the reading,
 * advance the clock and compare the reports, which the hooks collect as words.
 */
#include <PellmoraApp/Discovery/LifecycleMonitor.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/ManualClock.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

struct LifecycleMonitorTest : testing::Test {
    // Takes the reports out of the list, so a difference reported twice would show in the next
    // call.
    QString reportsAfter(Duration duration)
    {
        clock.advance(duration);
        return std::exchange(reports, {}).join(u' ');
    }

    ScopedLanguage language{InterfaceLanguage::chinese};
    ManualClock clock;
    LifecycleSnapshot reading;
    QStringList reports;
    LifecycleMonitor monitor{
        clock,
        2s,
        {
            .snapshot = [this] { return reading; },
            .sessionChanged = [this](bool) { reports.append(u"session"_s); },
            .permissionsChanged = [this](auto,
                                         bool changed) { reports.append(changed ? u"changed"_s : u"permissions"_s); },
            .environmentChanged = [this](const QString& reason) { reports.append(reason); },
        }};
};

TEST_F(LifecycleMonitorTest, ReportsEachDifferenceOnce)
{
    monitor.start();
    // Five looks fit into ten seconds, but only the first reports, as it has nothing to compare
    // with.
    EXPECT_EQ(reportsAfter(10s), u"session permissions"_s);
    reading.runningInstances = {u"1:2:editor"_s};
    EXPECT_EQ(reportsAfter(10s), u"运行环境已变化"_s);
    reading.sessionAvailable = reading.permissions.eventPosting = true;
    EXPECT_EQ(reportsAfter(10s), u"session changed 当前构建权限已变化"_s);

    reading.sessionAvailable = false;
    // The given word takes the place of the usual reason, and the regular looks afterwards add
    // nothing.
    monitor.checkNow(u"asleep"_s);
    EXPECT_EQ(reportsAfter(10s), u"session asleep"_s);
}

TEST_F(LifecycleMonitorTest, FollowsItsPaceAndForgetsWhenStopped)
{
    monitor.start();
    monitor.setPace(2);
    reports.clear();
    reading.runningInstances = {u"1:2:editor"_s};
    // At a pace of 2 the two seconds become four: nothing after three, the change after one more.
    EXPECT_EQ(reportsAfter(3s), QString());
    EXPECT_NE(reportsAfter(1s), QString());

    monitor.stop();
    reading = {};
    monitor.checkNow(u"asleep"_s);
    EXPECT_EQ(reportsAfter(10s), QString());
    // A pace that is not a number must not stop the looks. The restarted monitor reports like a
    // new one, because stopping made it forget.
    monitor.setPace(NAN);
    monitor.start();
    EXPECT_EQ(reportsAfter(10s), u"session permissions"_s);
}

} // namespace
} // namespace Pellmora::Testing
