/*
 * Checks that CPU use is averaged per process since its first sample, using a manual clock and a
 * sampler that knows process 1 alone.
 */
#include <PellmoraApp/Health/MenuBarHealthModel.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

TEST(MenuBarHealth, AveragesEachProcessFromItsFirstSample)
{
    ManualClock clock;
    ProcessResourceSample used{.cpuNanoseconds = 7'000'000'000, .memoryBytes = 4096, .startedAt = 1};
    MenuBarHealthModel health(
        clock, [&](std::int32_t processID) { return processID == 1 ? std::optional(used) : std::nullopt; });
    const auto percentAfter = [&](Duration time) {
        clock.advance(time);
        // Process 1 is listed twice and must yield one row under its first name, ahead of the
        // process that can't be sampled.
        health.refresh({{2, u"Gone"_s, u"com.apple.gone"_s}, {1, u"First"_s}, {1, u"Second"_s}});
        return health.rows().first().cpuPercent;
    };

    EXPECT_EQ(percentAfter(0s), std::nullopt);
    EXPECT_EQ(health.rows(), (QList<MenuBarHealthRow>{{1, u"First"_s, {}, 4096, false}, {2, u"Gone"_s, {}, {}, true}}));
    used.cpuNanoseconds += 1'500'000'000;
    // 1.5 s of CPU time over 3 s gives 50; with no further use, the same 1.5 s over 6 s gives 25.
    EXPECT_EQ(percentAfter(3s), 50);
    EXPECT_EQ(percentAfter(3s), 25);

    // A new start time means a reused process ID, so the average begins again.
    used.startedAt = 2;
    EXPECT_EQ(percentAfter(3s), std::nullopt);
    EXPECT_EQ(percentAfter(3s), 0);
    health.reset();
    EXPECT_EQ(percentAfter(3s), std::nullopt);
}

} // namespace
} // namespace Pellmora::Testing
