/*
 * Checks swaps of two neighbouring menu bar items and the way back. A swap is prepared, executed
 * and, if need be, undone; the driver remembers the earlier order until it is restored and refuses
 * further swaps meanwhile. The tests change the bar, the screens or the user's input between these
 * steps, then compare the order of the items, the error and whether a recovery is still owed.
 */
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <Support/Desktop/MenuBarRig.h>
#include <Support/Foundation/Thrown.h>
#include <Support/Platform/MoveCheck.h>

#include <QFile>

namespace Pellmora {
namespace {

using namespace Testing;
using enum SingleMoveError;

/// A, B and C are the fixture's, and D is another program's.
struct Rig : MenuBarRig {
    std::optional<SingleMoveError> errorOf(auto task)
    {
        return thrown<SingleMoveError>([&] { clock.run(std::move(task)); });
    }

    // Items added later sit further left, so adding d first and a last makes the bar read ABCD.
    StatusItem& d = add("org.example.other", "d");
    StatusItem& c = add(ProductIdentifiers::fixture, "c");
    StatusItem& b = add(ProductIdentifiers::fixture, "b");
    StatusItem& a = add(ProductIdentifiers::fixture, "a");
    MoveCheck check{facilities(), desktop.facilities(), defaults, clock};
};

TEST(SingleMoveGeometry, NeighboursMayGapByFourPointsOrOverlapByAHalf)
{
    const QRectF first(100, 0, 20, 24);
    // The first frame ends at x = 120. Starting at 124 leaves a gap of 4, and at 119.5 an overlap
    // of 0.5, both allowed; 124.5 and 119 go too far. The third case touches from the left. The
    // last three fail for their size: 4 wide, 2.5 taller, or infinite.
    const std::pair<QRectF, bool> cases[] = {
        {{124, 0, 20, 24}, true},    {{119.5, 0, 20, 24}, true},    {{80, 1, 20, 22}, true},
        {{124.5, 0, 20, 24}, false}, {{119, 0, 20, 24}, false},     {{120, 0, 4, 24}, false},
        {{120, 0, 20, 26.5}, false}, {{120, 0, qInf(), 24}, false},
    };
    for (const auto& [second, isAdjacent] : cases)
        EXPECT_EQ(SingleMoveGeometry::isAdjacent(first, second), isAdjacent) << second.x();
}

TEST(SingleMoveDriver, MovesNothingButTwoNeighboursOfTheFixtureOnOneScreen)
{
    Rig rig;
    EXPECT_EQ(rig.errorOf(rig.check.swap('C', 'D')), fixtureOnly);
    // C belongs to the fixture too, but B stands between it and A.
    EXPECT_EQ(rig.errorOf(rig.check.swap('A', 'C')), invalidPair);
    EXPECT_EQ(rig.errorOf(rig.check.swap('A', 'A')), invalidPair);
    EXPECT_EQ(rig.errorOf(rig.check.restore()), noRecovery);
    rig.desktop.screens.setScreens(
        {FakeScreens::screen(1, {0, 0, 1440, 900}), FakeScreens::screen(2, {1440, 0, 800, 600})});
    EXPECT_EQ(rig.errorOf(rig.check.swap('A', 'B')), unsupportedDisplay);
    EXPECT_EQ(rig.check.stack.text(), "ABCD");
    // None of the refused swaps got past the first stage.
    EXPECT_EQ(rig.check.stages(), "preparing");
}

TEST(SingleMoveDriver, RefusesAStepOnceThePairHasChanged)
{
    // A grows, D grows and shifts the pair without belonging to it, or the pair trades places.
    // Each makes the prepared step stale, and as nothing was moved, no recovery is owed.
    const std::function<void(Rig&)> changes[] = {
        [](Rig& rig) { rig.a.setLength(60); },
        [](Rig& rig) { rig.d.setLength(60); },
        [](Rig& rig) { rig.moveLeftOf(rig.b, rig.a); },
    };
    for (const auto& change : changes) {
        Rig rig;
        const auto step = await(rig.check.driver.prepare(rig.check.stack.id('A'), rig.check.stack.id('B')));
        change(rig);
        EXPECT_EQ(rig.errorOf(rig.check.driver.execute(step)), stale);
        EXPECT_FALSE(rig.check.driver.hasPendingRecovery());
    }
}

TEST(SingleMoveDriver, OwesTheEarlierOrderEvenWhilePausedAndAfterThePairHasShifted)
{
    Rig rig;
    rig.clock.run(rig.check.swap('B', 'A'));
    EXPECT_EQ(rig.check.stack.text(), "BACD");
    // While the order ABCD is owed, no other swap may begin, or the way back would be lost.
    EXPECT_EQ(rig.errorOf(rig.check.swap('A', 'C')), pendingRecovery);

    // Pausing stops new swaps but not the restore, which also has to cope with D's growth having
    // shifted the pair.
    rig.check.driver.paused = true;
    rig.d.setLength(60);
    EXPECT_EQ(rig.clock.run(rig.check.restore()).outcome, CoordinatedOutcome::completed);
    EXPECT_EQ(rig.check.stack.text(), "ABCD");
    EXPECT_EQ(rig.errorOf(rig.check.swap('A', 'B')), paused);
}

TEST(SingleMoveDriver, RecoversByItselfAfterACancelButNotAfterTheUsersInput)
{
    for (const bool userIntervenes : {false, true}) {
        Rig rig;
        Running swap(rig.check.swap('A', 'B'));
        // After 30 ms the items have changed places but the swap is not finished, so either event
        // falls before its end.
        rig.clock.advance(30ms);
        ASSERT_EQ(rig.check.stack.text(), "BACD");
        if (userIntervenes)
            rig.desktop.userDoes({.type = InputEventType::keyDown});
        else
            swap.cancel();
        rig.clock.advance(5s);

        using enum RecoveryOutcome::Kind;
        // A cancel is followed by an automatic return to ABCD. After a key press the driver leaves
        // the bar at BACD and keeps the recovery pending for later.
        EXPECT_EQ(swap.result().recovery.outcome.kind, userIntervenes ? observationFailed : confirmed);
        EXPECT_EQ(rig.check.stack.text(), userIntervenes ? "BACD" : "ABCD");
        EXPECT_EQ(rig.check.driver.hasPendingRecovery(), userIntervenes);
    }
}

TEST(SingleMoveDriver, AReportThatCannotBeSavedStopsNoMove)
{
    Rig rig;
    // A plain file where the support folder should be makes saving the report fail.
    Files::writeAtomically(rig.check.supportFolder(), "in the way");
    EXPECT_EQ(rig.clock.run(rig.check.swap('A', 'B')).outcome, CoordinatedOutcome::completed);
    EXPECT_TRUE(rig.check.driver.reportError().value().startsWith("移动诊断保存失败："));

    QFile::remove(rig.check.supportFolder());
    rig.clock.run(rig.check.restore());
    // The next report that can be saved clears the earlier error.
    EXPECT_FALSE(rig.check.driver.reportError());
    EXPECT_TRUE(rig.check.stages().startsWith("preparing prepared"));
}

} // namespace
} // namespace Pellmora
