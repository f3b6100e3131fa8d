/*
 * Feeds chosen load values to the monitor through a coroutine and records each pause it announces,
 * with a manual clock driving the 10 s between samples.
 */
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <Support/Foundation/ManualClock.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

class SystemLoadMonitorTest : public testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&monitor, &SystemLoadMonitor::changed, [this] { announced.append(monitor.paused()); });
    }

    Task<std::optional<double>> read()
    {
        ++samples;
        co_return load;
    }

    ManualClock clock;
    SystemLoadMonitor monitor{clock, [this] { return read(); }};
    std::optional<double> load = 70;
    int samples = 0;
    QList<bool> announced;
};

TEST_F(SystemLoadMonitorTest, PausesAtOnceAndResumesAfterTwoCalmSamples)
{
    monitor.setEnabled(true);
    settle();
    // Each value is sampled after the check. Unknown loads keep the pause, the first 50 is undone
    // by the 60, and the last two 50s in a row end it.
    for (const std::optional<double> next : {std::optional<double>(), {}, {50}, {60}, {50}, {50}}) {
        EXPECT_TRUE(monitor.paused());
        load = next;
        clock.advance(10s);
    }
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
}

TEST_F(SystemLoadMonitorTest, RunsOneLoopAndEndsThePauseWhenDisabled)
{
    monitor.setEnabled(true);
    monitor.setEnabled(false);
    monitor.setEnabled(true);
    monitor.setEnabled(true);
    clock.advance(10s);
    monitor.setEnabled(false);
    clock.advance(1min);
    // One sample on enabling and one after 10 s: toggling leaves no second loop, and disabling
    // stops the first.
    EXPECT_EQ(samples, 2);
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
}

} // namespace
} // namespace Pellmora
