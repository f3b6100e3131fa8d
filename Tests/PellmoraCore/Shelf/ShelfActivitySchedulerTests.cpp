/*
 * Plays short scripts against a scheduler that chooses which activity to show. Leases are stored
 * in the scheduler by show, while lasting claims are passed in anew as candidates with each select
 * or dismissal. The current kind and the dismissals carry over between calls, so the steps of a
 * story depend on their order and times. Further tests compare whole schedulers to prove that a
 * call changed nothing or that a reset cleared everything.
 */
#include <PellmoraCore/Shelf/Activities/ShelfActivityScheduler.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

#include <limits>

namespace Pellmora {
namespace {

using enum ShelfActivityKind;
using Candidates = std::vector<ShelfActivityCandidate>;

constexpr Instant start{std::chrono::hours(5)};

// Times in the steps are seconds after the shared start, so differences between them can be read
// directly as lease lengths and cool-downs.
Instant at(double seconds)
{
    return start + fromSeconds(seconds);
}

/// One thing done to the scheduler, and for a selection what it must choose.
struct Step {
    enum class Action { show, select, dismiss };

    // The time counts for each action, the kind and seconds for show alone, and the candidates and
    // expected kind for select and dismiss.
    Action action = Action::select;
    double time = 0;
    ShelfActivityKind kind = volume;
    double seconds = 0;
    Candidates candidates{};
    std::optional<ShelfActivityKind> expected{};
};

Step show(ShelfActivityKind kind, double seconds, double time)
{
    return {.action = Step::Action::show, .time = time, .kind = kind, .seconds = seconds};
}

Step select(double time, Candidates candidates, std::optional<ShelfActivityKind> expected)
{
    return {.action = Step::Action::select, .time = time, .candidates = std::move(candidates), .expected = expected};
}

// The expected kind is the one current after the dismissal, since the candidates are used at once
// to choose a successor.
Step dismiss(double time, Candidates candidates, std::optional<ShelfActivityKind> expected)
{
    return {.action = Step::Action::dismiss, .time = time, .candidates = std::move(candidates), .expected = expected};
}

struct Story {
    const char* name;
    std::vector<Step> steps;
};

TEST(ShelfActivityScheduler, ChoosesByLeasesCandidatesAndDismissals)
{
    // In the airPods story volume holds its place at 0.5 s even against a claim of 9, and gives
    // way at 2 s, when airPods still has its lease until 5.5 s. In the calendar story its best
    // claim of 7 counts, not the 2 or its lease, and beats weather's 6. A dismissal at 0 s keeps
    // volume out at 29.9 s but not at 30 s. In the next story volume's lease is over at 1 s and
    // nothing else claims it, so its dismissal lapses and a claim at 6 s wins well before the
    // cool-down would end.
    const std::vector<Story> stories{
        {"nothing to choose", {select(0, {}, std::nullopt)}},
        {"equal priorities go by the kinds' ranks", {select(0, {{calendar, 3}, {music, 3}}, music)}},
        {"the higher priority wins", {select(0, {{music, 3}, {calendar, 4}}, calendar)}},
        {"a lease outranks lasting claims and ends exactly at its deadline",
         {show(volume, 1.5, 0), select(0, {{calendar, 4}}, volume), select(1.49, {{calendar, 4}}, volume),
          select(1.5, {{calendar, 4}}, calendar)}},
        {"a kind on show by a lease stays until the lease ends",
         {show(volume, 2, 0), select(0, {}, volume), show(airPods, 5, 0.5), select(0.5, {{weather, 9}}, volume),
          select(2, {}, airPods)}},
        {"a kind on show by its claim gives way at once",
         {select(0, {{music, 3}}, music), select(1, {{music, 3}, {weather, 4}}, weather)}},
        {"a kind competes with the highest of its lease and its claims",
         {show(calendar, 10, 0), select(0, {{calendar, 2}, {weather, 6}, {calendar, 7}}, calendar)}},
        {"a dismissed kind stays out for the cool-down, then returns by its lease",
         {show(volume, 60, 0), select(0, {{calendar, 1}}, volume), dismiss(0, {{calendar, 1}}, calendar),
          select(29.9, {{calendar, 1}}, calendar), select(30, {{calendar, 1}}, volume)}},
        {"a dismissal ends once its kind no longer competes",
         {show(volume, 1, 0), select(0, {}, volume), dismiss(0.5, {}, std::nullopt), select(1, {}, std::nullopt),
          select(6, {{volume, 2}}, volume)}},
        {"showing a dismissed kind again ends its dismissal",
         {select(0, {{music, 3}}, music), dismiss(0, {{music, 3}}, std::nullopt), show(music, 5, 10),
          select(10, {{music, 3}}, music)}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        // Each story needs a new scheduler, as leases and dismissals would otherwise leak into the
        // next.
        ShelfActivityScheduler scheduler;
        for (std::size_t index = 0; index < story.steps.size(); ++index) {
            SCOPED_TRACE(index);
            const Step& step = story.steps[index];
            switch (step.action) {
            case Step::Action::show: scheduler.show(step.kind, step.seconds, at(step.time)); break;
            case Step::Action::select:
                EXPECT_EQ(scheduler.select(at(step.time), step.candidates), step.expected);
                break;
            case Step::Action::dismiss:
                scheduler.dismissCurrent(at(step.time), step.candidates);
                EXPECT_EQ(scheduler.current(), step.expected);
                break;
            }
        }
    }
}

TEST(ShelfActivityScheduler, IgnoresLeasesThatAreNoPositiveLengthAndDismissalsOfNothing)
{
    ShelfActivityScheduler scheduler;
    // Music is selected and dismissed first, so that a refused lease is also shown not to lift the
    // dismissal, as a valid one would.
    scheduler.select(at(0), {{music, 3}});
    scheduler.dismissCurrent(at(0), {{music, 3}});
    const ShelfActivityScheduler before = scheduler;
    for (const double seconds : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        scheduler.show(music, seconds, at(1));
        EXPECT_EQ(scheduler, before) << seconds;
    }

    ShelfActivityScheduler empty;
    empty.show(volume, 1, at(0));
    const ShelfActivityScheduler leased = empty;
    // At 5 s the lease that ended at 1 s has expired, yet it must still be stored, because a
    // dismissal without a current kind returns before any clearing.
    empty.dismissCurrent(at(5), {});
    EXPECT_EQ(empty, leased) << "nothing was current, so nothing was selected or pruned";
}

TEST(ShelfActivityScheduler, AnswersForStoredLeasesAndResetsToNew)
{
    ShelfActivityScheduler scheduler;
    scheduler.show(calendar, 2, at(0));
    scheduler.show(airPods, 2, at(0));
    // Without a priority argument the lease takes one that depends on its kind.
    EXPECT_EQ(scheduler.leases().at(airPods).priority, 6);
    EXPECT_EQ(scheduler.leases().at(calendar).priority, 5);
    EXPECT_TRUE(scheduler.hasLease(calendar, at(1.9)));
    // The end is exclusive: a lease of 2 s from 0 s holds at 1.9 s and no longer at 2 s.
    EXPECT_FALSE(scheduler.hasLease(calendar, at(2)));
    EXPECT_FALSE(scheduler.hasLease(weather, at(0)));

    // The renewal replaces both values: the priority goes from 5 to 9 and the end from 2 s back to
    // 1.5 s.
    scheduler.show(calendar, 0.5, at(1), 9);
    EXPECT_EQ(scheduler.leases().at(calendar), (ShelfActivityScheduler::Lease{9, at(1.5)})) << "a renewal may shorten";
    // Selecting and dismissing calendar leaves more than leases behind, so the reset has a choice
    // and a dismissal to clear as well.
    scheduler.select(at(1), {});
    scheduler.dismissCurrent(at(1), {});
    scheduler.reset();
    EXPECT_EQ(scheduler, ShelfActivityScheduler());
}

TEST(ShelfActivityScheduler, RanksEveryKindApart)
{
    // A set drops duplicates, so two kinds with the same rank would make it smaller than the list
    // of kinds. Distinct ranks are what makes a tie between equal priorities come out the same
    // each time.
    std::set<int> ranks;
    for (const ShelfActivityKind kind : allCases<ShelfActivityKind>())
        ranks.insert(ShelfActivityScheduler::tieRank(kind));
    EXPECT_EQ(ranks.size(), allCases<ShelfActivityKind>().size());
    // The lower rank wins a tie, which is why music beats calendar at equal priority.
    EXPECT_EQ(ShelfActivityScheduler::tieRank(music), 0);
    EXPECT_EQ(ShelfActivityScheduler::tieRank(itemUpdate), 12);
}

} // namespace
} // namespace Pellmora
