/*
 * Checks when a refresh loop runs its task, using a clock that moves only when told to. Requests
 * go into the loop, which calls the fixture's `refresh()`, and the tests read the counters and the
 * clock's pending alarms. A pause separates the end of one refresh from the start of the next.
 */
#include <PellmoraFoundation/Tasks/RefreshLoop.h>
#include <Support/Foundation/ManualClock.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace std::chrono_literals;
using Testing::ManualClock;

constexpr auto pause = 50ms;

/// Counts refreshes that take `duration` each, as a call to another program does.
class RefreshLoopTest : public testing::Test {
protected:
    // Start and end are counted apart, so a refresh in progress is visible. With no duration it
    // never sleeps and so adds no alarm of its own.
    Task<> refresh()
    {
        ++started;
        if (duration > 0ms)
            co_await clock.sleep(duration);
        ++finished;
    }

    ManualClock clock;
    Duration duration = 0ms;
    int started = 0;
    int finished = 0;
    // Declared last and so destroyed first, while the clock and counters its refreshes use still
    // exist.
    RefreshLoop loop{clock, pause, [this] { return refresh(); }};
};

TEST_F(RefreshLoopTest, RefreshesAtOnceAndSetsNoTimerThatNothingFollows)
{
    loop.request();
    Testing::settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(clock.pendingAlarms(), 0);

    clock.advance(pause);
    loop.request();
    Testing::settle();
    EXPECT_EQ(finished, 2) << "The pause was over.";
}

TEST_F(RefreshLoopTest, NoticesWithinThePauseWaitForItsEndAndBecomeOneRefresh)
{
    loop.request();
    clock.advance(20ms);
    loop.request();
    loop.request();
    // Brings the time to 49ms, just short of the 50ms pause.
    clock.advance(pause - 20ms - 1ms);
    EXPECT_EQ(started, 1);

    clock.advance(1ms);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST_F(RefreshLoopTest, ANoticeDuringARefreshIsFollowedByAnotherAfterThePause)
{
    duration = 10ms;
    loop.request();
    clock.advance(5ms);
    loop.request();
    clock.advance(5ms);
    EXPECT_EQ(finished, 1);

    // The refresh ended at 10ms, so the next is due at 60ms; this stops at 59ms.
    clock.advance(pause - 1ms);
    EXPECT_EQ(started, 1) << "The pause counts from the end of the refresh.";
    clock.advance(1ms);
    EXPECT_EQ(started, 2);
    clock.advance(duration);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

} // namespace
} // namespace Pellmora
