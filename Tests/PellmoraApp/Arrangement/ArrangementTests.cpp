/*
 * Checks how the saved layout gets onto the menu bar at launch, in the automatic loop and after a
 * drop. Layouts are written as text: a letter is an item, and the two bars are the boundaries,
 * with the hidden region between them. So "|a|b" has a hidden and b to the right of the hidden
 * boundary. live() is the order on the bar and stored() the saved one, and many tests make the two
 * differ and then advance the manual clock until they agree or the time is up.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <Support/App/LayoutScene.h>

namespace Pellmora::Testing {
namespace {

using enum RelocationSide;

struct ArrangementTest : LayoutScene {
    // Changes the saved layout only. The bar keeps its order until something arranges it.
    void saveAsHidden(QChar letter) { model().editor().move(entry(letter).identity.logicalID, ItemRegion::hidden); }
    // Lets up to 30 seconds of the manual clock pass. A false answer has used them all, which
    // matters to tests that go on counting time.
    bool arrives(QStringView layout)
    {
        return rig.advanceUntil([&] { return live() == layout; }, 30s);
    }
    DiscoveredItem clock() const { return model().mirror().leftmostPinned(model().discovery().displayItems()).value(); }
};

// The items run in the order edcba and are saved as a|bc|de, so the launch has to sort them as
// well as place the boundaries. The revision is still 1 because applying a layout does not save a
// new one.
TEST_F(ArrangementTest, TheLaunchCollapsesTheSectionsAndAppliesTheSavedLayout)
{
    run(u"edcba");
    store(u"a|bc|de");
    rig.start();
    EXPECT_EQ(live(), u"a|bc|de");
    EXPECT_EQ(model().sections().visibility(), SectionVisibility::collapsed);
    EXPECT_TRUE(model().arrangement().layoutArranged());
    EXPECT_EQ(rig.stored()->revision, 1U);
}

TEST_F(ArrangementTest, OnDemandTheLaunchStillPlacesItemsThatArriveSoonAfterIt)
{
    run(u"d");
    store(u"a|bc|d");
    rig.start();

    // Already running, and so announced by nothing but its item.
    run(u"b");
    EXPECT_TRUE(arrives(u"|b|d"));
    run(u"a");
    // An invalidation also leads to a new read, and an item found by it is placed like one that
    // was noticed by itself.
    model().discovery().invalidate(u"运行环境已变化"_s);
    EXPECT_TRUE(arrives(u"a|b|d"));

    // Once the period is over, c is still discovered, as its runtime ID shows, but it is no longer
    // moved to its saved place.
    rig.bar.clock.advance(MenuBarStartup::latecomerPeriod);
    run(u"c");
    EXPECT_FALSE(arrives(u"a|bc|d"));
    EXPECT_FALSE(runtimeID(u'c').isNull());
}

// The sections are collapsed even so; only the items have to wait.
TEST_F(ArrangementTest, NothingIsMovedBeforeTheOnboardingIsOver)
{
    preferences.onboardingCompleted = false;
    start(u"|a|b");
    EXPECT_FALSE(arrives(u"|a|b"));
    EXPECT_EQ(model().sections().visibility(), SectionVisibility::collapsed);
}

TEST_F(ArrangementTest, BoundariesThatCouldNotBeMadeAreTriedAgainAfterAMinute)
{
    rig.bar.desktop.permissions.denied = {Permission::accessibility};
    start(u"||a");
    rig.bar.desktop.permissions.denied.clear();
    // The permission is back before the first round, but only 35 seconds have passed, so that try
    // is too early. The second comes after 70 seconds, past the minute, and succeeds.
    for (const bool isDue : {false, true}) {
        rig.bar.clock.advance(35s);
        model().startup().createBoundariesIfNeeded();
        rig.finishOperations();
        EXPECT_EQ(model().sections().isPrepared(), isDue);
    }
}

// Eight rounds with two requests each ask for more reads than are allowed, so the count has to
// stop at the limit.
TEST_F(ArrangementTest, IncompleteReadsAtLaunchAreRepeatedOnlyFiveTimes)
{
    store(u"||X");
    rig.start();
    int reads = 0;
    model().discovery().testBeforeInspect = [&]() -> Task<> { co_return void(++reads); };
    for (int incomplete = 0; incomplete < 8; ++incomplete) {
        model().startup().scheduleLaunchReread();
        model().startup().scheduleLaunchReread();
        rig.bar.clock.advance(3s);
        rig.finishOperations();
    }
    EXPECT_EQ(reads, MenuBarStartup::maximumRereads);
}

TEST_F(ArrangementTest, TheLoopWaitsForQuietHandsAndRunsOnDemandOnlyWhenItIsOwed)
{
    Arrangement& arrangement = start(u"||ab").arrangement();
    saveAsHidden(u'a');
    // Passing true asks for an arrangement only if one is owed, and none is yet. So the saved
    // change stays off the bar.
    arrangement.scheduleAutomaticArrange(true);
    EXPECT_FALSE(arrives(u"|a|b"));

    rig.bar.desktop.input.heldModifiers = KeyModifier::shift;
    // Passing false makes the arrangement owed, and the true that follows must not cancel it. The
    // held shift key puts it off for the whole five minutes, and it is made up for once the key is
    // released.
    arrangement.scheduleAutomaticArrange(false);
    arrangement.scheduleAutomaticArrange(true);
    rig.bar.clock.advance(5min);
    EXPECT_EQ(live(), u"||ab");
    rig.bar.desktop.input.heldModifiers = {};
    EXPECT_TRUE(arrives(u"|a|b"));
}

TEST_F(ArrangementTest, TheLoopGivesUpAfterFiveAttempts)
{
    start(u"||ab");
    saveAsHidden(u'a');
    int attempts = 0;
    // Any text returned here refuses the attempt. The number makes each refusal different, so the
    // limit cannot depend on the same reason coming back.
    model().layout().testLateRefusal = [&]() -> Task<LayoutModel::Refusal> { co_return QString::number(++attempts); };
    model().arrangement().scheduleAutomaticArrange(false);
    rig.bar.clock.advance(5min);
    EXPECT_EQ(attempts, Arrangement::maximumAttempts);
}

TEST_F(ArrangementTest, ThePreviewEndsAnArrangementAndRefusesTheNext)
{
    start(u"||ab");
    saveAsHidden(u'a');
    model().arrangement().arrangeMenuBar(false);
    // The arrangement has to be under way at this point, or the preview would have nothing to end.
    ASSERT_TRUE(model().layout().busy());
    model().preview().setPreview(true);
    rig.finishOperations();
    model().arrangement().arrangeMenuBar(false);
    EXPECT_EQ(model().layout().status(), u"请退出界面预览后整理实际菜单栏。");
    EXPECT_EQ(live(), u"||ab");
}

// Nothing can be placed to the right of the pinned clock, so the drop is turned into one on its
// left side. It stays pending, tied to the clock's window, until the new layout has been saved.
TEST_F(ArrangementTest, ADropRightOfTheClockLandsLeftOfItAndIsSaved)
{
    ItemRelocation& relocation = start(u"|a|bc").relocation();
    ASSERT_TRUE(relocation.relocate(runtimeID(u'a'), DropAnchors::Item{clock().id}, right));
    EXPECT_EQ(relocation.pendingDrop()->anchor, LayoutNodeID::window(*model().mirror().reference(clock())->window));
    EXPECT_EQ(relocation.pendingDrop()->side, left);
    EXPECT_TRUE(rig.advanceUntil([&] { return stored() == u"||bca"; }));
    EXPECT_EQ(relocation.pendingDrop(), std::nullopt);
}

// The first round moves a to the left of b for a time: the bar shows ||ab, while |a|b stays saved
// and the show goes on. The second moves it to the right for good: the bar and the saved layout
// both become ||ba, and the show ends.
TEST_F(ArrangementTest, OnlyALastingMoveEndsATemporaryShow)
{
    ItemRelocation& relocation = start(u"|a|b").relocation();
    const QUuid item = runtimeID(u'a');
    model().temporaryShows().add(item, DropAnchors::HiddenBoundary{}, left);
    for (const bool transient : {true, false}) {
        const DropAnchor anchor = DropAnchors::Item{runtimeID(u'b')};
        ASSERT_TRUE(relocation.relocate(item, anchor, transient ? left : right, {.transient = transient}));
        read();
        EXPECT_EQ(model().temporaryShows().contains(item), transient);
        EXPECT_EQ(live(), transient ? u"||ab" : u"||ba");
        EXPECT_EQ(stored(), transient ? u"|a|b" : u"||ba");
    }
}

TEST_F(ArrangementTest, ADropDuringABackgroundReadIsCarriedOutAndTheReadIsRepeated)
{
    ItemRelocation& relocation = start(u"|a|bc").relocation();
    int reads = 0;
    // Each read takes two seconds, so the drop arrives while the first is still waiting. That read
    // knows nothing of the move, so at least one more has to follow.
    model().discovery().testBeforeInspect = [&]() -> Task<> {
        ++reads;
        co_await rig.bar.clock.sleep(2s);
    };
    model().discovery().refreshIfStale(0s);
    ASSERT_TRUE(model().discovery().busy());

    EXPECT_TRUE(relocation.relocate(runtimeID(u'a'), DropAnchors::Item{runtimeID(u'c')}, right));
    EXPECT_TRUE(rig.advanceUntil([&] { return stored() == u"||bca"; }));
    EXPECT_GE(reads, 2);
    EXPECT_FALSE(model().discovery().busy());
}

TEST_F(ArrangementTest, ARefusedMoveIsExplainedUnlessItIsQuiet)
{
    ItemRelocation& relocation = start(u"||ab").relocation();
    EXPECT_FALSE(relocation.relocate(clock().id, DropAnchors::HiddenBoundary{}, left));
    EXPECT_EQ(model().errorMessage(), u"无法确认要移动的项目，请稍后重试。"_s);

    const DropAnchor gone = DropAnchors::Item{QUuid::createUuid()};
    EXPECT_FALSE(relocation.relocate(runtimeID(u'a'), gone, left));
    // This move is refused too, but being quiet it leaves the message of the refusal before it in
    // place.
    EXPECT_FALSE(relocation.relocate(clock().id, gone, left, {.quiet = true}));
    EXPECT_EQ(model().errorMessage(), u"无法确认放置位置，请稍后重试。"_s);

    // A move that is accepted clears the earlier error.
    EXPECT_TRUE(relocation.relocate(runtimeID(u'a'), DropAnchors::AlwaysBoundary{}, left));
    EXPECT_EQ(model().errorMessage(), std::nullopt);
}

} // namespace
} // namespace Pellmora::Testing
