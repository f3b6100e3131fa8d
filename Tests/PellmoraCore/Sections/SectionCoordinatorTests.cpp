/*
 * Checks how the coordinator hides and shows sections by giving two boundaries a short or a long
 * width. A command goes to a fake driver, whose widths are read back until they confirm the state;
 * on failure or cancellation everything is shown instead. Time comes from a manual clock, so a
 * test decides when a waiting command goes on. The tests also run commands and readings at once,
 * to see which of them counts.
 */
#include <PellmoraCore/Sections/SectionCoordinator.h>
#include <Support/Core/FakeSectionDriver.h>
#include <Support/Foundation/ManualClock.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum SectionCommand;
using enum SectionVisibility;
using enum SectionOutcome::Kind;

TEST(SectionBoundaryWidths, ShowAStateOnlyWhenEachIsClearlyShortOrLong)
{
    // Here 12 is the short length. Widths from 0 to 20 count as short and those from 400 as long.
    // Anything between, negative or not finite matches no state, and neither does a short first
    // boundary with a long second one.
    const std::pair<SectionBoundaryWidths, std::optional<SectionVisibility>> cases[] = {
        {{20, 0}, allShown}, {{400, 12}, expanded}, {{10'000, 400}, collapsed},
        {{20.5, 12}, {}},    {{10'000, 200}, {}},   {{12, 10'000}, {}},
        {{399, 12}, {}},     {{10'000, NAN}, {}},   {{INFINITY, 12}, {}},
        {{12, -1}, {}},
    };
    for (const auto& [widths, visibility] : cases)
        EXPECT_EQ(widths.visibility(12), visibility) << widths.alwaysHidden << ", " << widths.hidden;
}

TEST(SectionBoundaryWidths, NeedOneShortAndOneLongLength)
{
    // Rejected in turn: a zero, an unusable number, a long length just under 400, a short length
    // that is itself long, and an infinite one.
    const std::pair<double, double> cases[] = {{0, 10'000}, {NAN, 10'000}, {12, 399.9}, {500, 500}, {12, INFINITY}};
    for (const auto& [shortLength, longLength] : cases)
        EXPECT_THROW((void)SectionBoundaryWidths::widths(collapsed, shortLength, longLength), Error);
}

struct SectionCoordinatorTest : testing::Test {
    // Runs the command to its end on the manual clock, so its waits take no real time.
    SectionResult run(SectionCommand command, bool paused = false)
    {
        return clock.run(coordinator.run(command, paused));
    }

    ManualClock clock;
    FakeSectionDriver driver;
    // Stands last because it is built from the driver and the clock, which must exist before it
    // and outlive it.
    SectionCoordinator coordinator{driver, clock, 12, 10'000};
};

TEST_F(SectionCoordinatorTest, TakesTheBoundariesThroughEveryState)
{
    // The steps build on one another: the first toggle collapses and the second expands again.
    // Only the second width differs between collapsed and expanded.
    const std::tuple<SectionCommand, SectionVisibility, SectionBoundaryWidths> steps[] = {
        {toggleHidden, collapsed, {10'000, 10'000}},
        {toggleHidden, expanded, {10'000, 12}},
        {showAll, allShown, {12, 12}},
        {showHidden, expanded, {10'000, 12}},
        {collapse, collapsed, {10'000, 10'000}},
    };
    for (const auto& [command, visibility, widths] : steps) {
        EXPECT_EQ(run(command), (SectionResult{{completed}, visibility}));
        EXPECT_EQ(driver.widths, widths);
    }
}

TEST_F(SectionCoordinatorTest, OnlyShowsAllWhilePausedAndCreatesNothingForIt)
{
    EXPECT_EQ(run(collapse, true).outcome, (SectionOutcome{blocked, u"实际整理已暂停。"_s}));
    // Showing all is allowed during a pause and succeeds without preparing or releasing any
    // boundary.
    EXPECT_EQ(run(showAll, true), (SectionResult{{completed}, allShown}));
    EXPECT_FALSE(driver.prepared);
    EXPECT_EQ(driver.releases, 0);
}

TEST_F(SectionCoordinatorTest, ShowsEverythingWhenTheStateNeverHoldsForTwoReads)
{
    // Odd and even reads disagree, so no two in a row confirm the collapse. When the maximum is
    // used up, the coordinator shows everything, and two more reads confirm that.
    driver.read = [&]() -> Task<SectionBoundaryWidths> {
        co_return driver.reads % 2 ? driver.widths : driver.released;
    };
    EXPECT_EQ(run(collapse), (SectionResult{{unconfirmed}, allShown}));
    EXPECT_EQ(driver.reads, SectionCoordinator::maximumReads + 2);
}

TEST_F(SectionCoordinatorTest, AFailedCommandShowsEverythingOrAdmitsThatItCouldNot)
{
    run(collapse);
    driver.refusal = u"No."_s;
    // A refused preparation reports the failure but leaves the sections collapsed.
    EXPECT_EQ(clock.run(coordinator.prepareBoundaries()), (SectionResult{{failed, u"No."_s}, collapsed}));

    driver.stuck = true;
    // The boundaries cannot be released either, so the result names no state instead of claiming
    // that everything is shown.
    EXPECT_EQ(run(showHidden), (SectionResult{{unconfirmed}}));
    driver.stuck = false;
    EXPECT_EQ(run(showHidden), (SectionResult{{failed, u"No."_s}, allShown}));
}

TEST_F(SectionCoordinatorTest, ACancelledCommandShowsEverythingAndLeavesTheNextAlone)
{
    for (const bool cancelsTheTask : {false, true}) {
        Running running(coordinator.run(collapse, false));
        // The first command is still waiting, so the second is turned away at once and does not
        // disturb it.
        EXPECT_EQ(await(coordinator.run(showHidden, false)).outcome.kind, busy);
        cancelsTheTask ? running.cancel() : coordinator.cancel();
        // The cancelled command still has to show everything, which takes time on this clock.
        clock.advance(1s);
        EXPECT_EQ(running.result(), (SectionResult{{cancelled}, allShown}));
    }
    // With nothing running, a cancel must not be kept for the next command.
    coordinator.cancel();
    EXPECT_EQ(run(collapse).outcome.kind, completed);
}

TEST_F(SectionCoordinatorTest, AReadingThatACommandOvertookIsDropped)
{
    run(showHidden);
    // 200 is neither short nor long, so the reading yields no state.
    driver.widths = {10'000, 200};
    EXPECT_EQ(clock.run(coordinator.resynchronize()), (SectionResult{{unconfirmed}}));

    // The clock is a parameter rather than a capture because a coroutine keeps its parameters,
    // while captures live in the lambda, which may be gone when it resumes.
    const auto slowRead = [](Clock* clock) -> Task<SectionBoundaryWidths> {
        co_await clock->sleep(1h);
        co_return FakeSectionDriver::released;
    };
    driver.read = [&] { return slowRead(&clock); };
    Running reading(coordinator.resynchronize());
    // The slow read is already under way; the command that follows gets ordinary reads again.
    driver.read = nullptr;
    run(collapse);
    clock.advance(1h);
    // The late reading says that everything is released, but the command has finished since, so
    // its state is reported.
    EXPECT_EQ(reading.result(), (SectionResult{{completed}, collapsed}));
}

} // namespace
} // namespace Pellmora::Testing
