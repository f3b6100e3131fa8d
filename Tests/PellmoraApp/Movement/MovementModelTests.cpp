/*
 * Checks the trial move of two fixture items and its restore, with the real driver on a simulated
 * menu bar and clock. A check swaps the chosen pair and then owes a restore, which must come
 * before another check; run() starts either one, lets the clock run to the end and returns the
 * status text. The order on the bar is compared with that status, so a message cannot claim a
 * place the items do not have.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Movement/SingleMoveDriver.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

struct MovementModelTest : testing::Test {
    MovementModelTest()
    {
        // Added from c to a, the items stand as abc on the bar, which later tests take as the
        // original order.
        for (const char* name : {"c", "b", "a"})
            fixture.push_back(&rig.add(ProductIdentifiers::fixture, name));
        discovery.scan();
        settle();
        choose(0, 1);
    }

    void choose(int target, int neighbor)
    {
        model.setTargetID(model.fixtureItems().at(target).id);
        model.setNeighborID(model.fixtureItems().at(neighbor).id);
    }

    QString run(bool restoring)
    {
        model.start(restoring);
        rig.clock.run(model.finished());
        return model.status();
    }

    // The tests compare English status texts, so the language is set before the other members are
    // built. The order below matters too: the driver uses the discovery's service, and the model
    // refers to both.
    ScopedLanguage language{InterfaceLanguage::english};
    QTemporaryDir folder;
    MenuBarRig rig;
    std::vector<StatusItem*> fixture;
    DiscoveryModel discovery{rig.facilities().accessibility,
                             rig.desktop.facilities(),
                             rig.clock,
                             folder.path(),
                             {.ownItems = [] { return DiscoveryModel::Items(); },
                              .onObservation = [](const auto&, bool, std::uint64_t) {},
                              .onInvalidate = [] {},
                              .onReread = [] {},
                              .canRefresh = [] { return true; },
                              .beforeInspect = []() -> Task<> { co_return; }}};
    SingleMoveDriver driver{discovery.service(), rig.facilities(), rig.desktop.facilities(), rig.clock,
                            SingleMoveReport(folder.filePath("reports"), "build", rig.clock)};
    MovementModel model{discovery, driver, rig.clock, {.externalBlockReason = [] { return std::nullopt; }}};
};

TEST_F(MovementModelTest, ACheckOwesItsRestoreWhichEvenAPauseAllows)
{
    EXPECT_EQ(run(true), "There is no place waiting to be restored.");
    EXPECT_EQ(run(false), "Read again and confirmed the two fixture items swapped places. Finish the restore check.");
    EXPECT_EQ(rig.order().join(""), "bac");
    EXPECT_EQ(run(false), "Restore the previous original place first.");

    // A pause refuses a new check but not the restore, so the items are not stuck in the swapped
    // order.
    model.setPaused(true);
    EXPECT_EQ(run(false), "Arranging is paused. Restoring the original place is still available.");
    EXPECT_EQ(run(true), "Read again and confirmed the return to the original relative place.");
    EXPECT_EQ(rig.order().join(""), "abc");
    EXPECT_FALSE(model.hasPendingRecovery());
}

TEST_F(MovementModelTest, ARestoreIsDroppedOnlyOnceTheFixtureHasExited)
{
    run(false);
    // The call does not say which application ended. The fixture's items are still on the bar, so
    // the owed restore must be kept.
    model.applicationTerminated(); // Some other application.
    EXPECT_TRUE(model.hasPendingRecovery());

    for (const StatusItem* item : fixture)
        rig.remove(*item);
    model.applicationTerminated();

    EXPECT_FALSE(model.hasPendingRecovery());
    EXPECT_EQ(model.status(), "The fixture's process has exited, so the place waiting to be restored was dropped.");
    EXPECT_EQ(run(true), "There is no place waiting to be restored.");
}

TEST_F(MovementModelTest, ACancelledCheckLeavesTheItemsAsTheyWere)
{
    model.start(false);
    // Cancelled before the clock has moved, so no step of the move has been taken.
    model.cancel();
    settle();
    EXPECT_EQ(model.status(), "Cancelled. The move did not start.");

    model.start(false);
    // Goes from alarm to alarm just until the order changes, so that the cancellation falls after
    // the swap and has to bring the items back.
    while (rig.order().join("") == "abc" && rig.clock.advanceToNextAlarm()) {}
    rig.clock.run(model.cancelAndWait());
    EXPECT_EQ(model.status(), "The operation was cancelled. Read again and confirmed the original place was restored.");
    EXPECT_EQ(rig.order().join(""), "abc");
}

TEST_F(MovementModelTest, AWrongChoiceAndAnUnwritableReportAreBothTold)
{
    choose(1, 1);
    EXPECT_EQ(run(false), "Choose two different fixture items.");

    // A plain file takes the name of the report folder, so the report cannot be written there.
    Files::writeAtomically(folder.filePath("reports"), "in the way");
    choose(0, 2);
    const QString status = run(false);
    EXPECT_TRUE(status.startsWith("The operation did not finish: "));
    EXPECT_TRUE(status.endsWith(" The diagnostic report could not be saved."));
    // The reason for the lost report is the last line of the details, after those of the move
    // itself.
    EXPECT_TRUE(model.details().value().endsWith('\n' + model.reportError().value()));
}

} // namespace
} // namespace Pellmora::Testing
