/*
 * Checks on a manual clock that a wait for released input ends with at most one callback: release,
 * timeout or, if replaced, cancelled or no longer wanted, none. Each wait holds a modifier key,
 * lets time pass and then releases it.
 */
#include <PellmoraApp/Movement/InputReleaseWaiter.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

TEST(InputReleaseWaiter, EndsOnceByReleaseOrByTimeoutOrElseSilently)
{
    ManualClock clock;
    FakeInputState input(clock);
    InputReleaseWaiter waiter(input, clock);
    QStringList heard;
    bool wanted = true;
    const auto holdAndWait = [&](const QString& name, Duration time) {
        input.heldModifiers = KeyModifier::option;
        waiter.run({1s, [&] { return wanted; }, [&, name] { heard.append(name + " timed out"); },
                    [&, name] { heard.append(name); }});
        clock.advance(time);
    };
    const auto release = [&] {
        input.heldModifiers = {};
        clock.advance(2s);
    };

    // This wait is still running when the next one starts, which replaces it without a word.
    holdAndWait("replaced", 100ms);
    // One millisecond short of the limit of 1 s, so the release still counts; the full second
    // further down is a timeout.
    holdAndWait("in time", 999ms);
    release();
    holdAndWait("long", 1s);
    release();
    holdAndWait("cancelled", 100ms);
    waiter.cancel();
    release();
    holdAndWait("unwanted", 100ms);
    wanted = false;
    release();
    EXPECT_EQ(heard.join(", "), "in time, long timed out");
}

} // namespace
} // namespace Pellmora::Testing
