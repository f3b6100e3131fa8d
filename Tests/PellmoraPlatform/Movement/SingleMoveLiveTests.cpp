/*
 * Moves two menu bar items of a real fixture application and puts them back, then reads the report
 * of the round trip. One check object carries its state from the swap to the restore, so the order
 * of calls matters: the restore needs what the swap left pending.
 */
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Platform/MoveCheck.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(SingleMove, TheFixturesItemsSwapAndReturnAndTheReportTellsOfIt)
{
    LiveDesktop live;
    const ChildProcess fixture(buildPath("bin/PellmoraFixture.app"));
    // The fixture's items appear some time after its process starts, and the swap needs both.
    ASSERT_TRUE(eventually([&] { return live.itemsOf(fixture).size() == 2; }));
    ManualClock clock;
    MoveCheck check(live.menuBar(), live.facilities(), live.defaults, clock);

    EXPECT_EQ(clock.run(check.swap('A', 'B')).description(), "completed; steps: [verified]; recovery: notNeeded");
    EXPECT_EQ(check.stack.text(), "BA");
    // Kept from before the restore, to show below that both moves belong to one transaction.
    const auto swapped = check.report();
    EXPECT_TRUE(swapped["pendingRecovery"].toBool());

    EXPECT_EQ(clock.run(check.restore()).outcome, CoordinatedOutcome::completed);
    EXPECT_EQ(check.stack.text(), "AB");
    EXPECT_EQ(check.stages(),
              "preparing prepared grabPosted dropPosted inputReleased movedAndObserved result "
              "explicitRecoveryPrepared grabPosted dropPosted inputReleased restoredAndObserved result");
    const auto report = check.report();
    EXPECT_EQ(report.keys().join(' '), "build events fixtureOnly pendingRecovery transactionID");
    EXPECT_EQ(report["transactionID"], swapped["transactionID"]);
    EXPECT_FALSE(report["pendingRecovery"].toBool());
    // The second event adds two frames which the first does not have.
    EXPECT_EQ(report["events"][0].toObject().keys().join(' '), "detail stage timestamp");
    EXPECT_EQ(report["events"][1].toObject().keys().join(' '), "detail neighborFrame stage targetFrame timestamp");
}

} // namespace
} // namespace Pellmora
