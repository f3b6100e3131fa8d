/*
 * Checks the rules that decide when hidden items are revealed by scrolling or hovering, and when
 * they are hidden again. Geometry, pointer positions and times are passed in as plain values, so
 * no clock runs and no real menu bar is needed. The spot and rehide rules keep no state, whereas
 * the scroll gesture and the hover tracker remember earlier events, so their calls form a sequence
 * in time.
 */
#include <PellmoraCore/Reveal/ApplicationMenuOverlap.h>
#include <PellmoraCore/Reveal/RehideRules.h>
#include <PellmoraCore/Reveal/RevealGestures.h>
#include <PellmoraCore/Reveal/RevealRules.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum MenuBarSpot;

constexpr Instant start{10s};

TEST(RevealRules, GesturesRevealOnlyClearOfTheMenus)
{
    // The bar is 1440 wide, the menus end at 300, the items begin at 790 and 1200, and the notch
    // spans 640 to 800.
    MenuBarGeometry geometry{{0, 0, 1440, 28}, 300, {{790, 0, 30, 28}, {1200, 0, 30, 28}}, QRectF(640, 0, 160, 28)};
    const auto expect = [&](QPointF point, MenuBarSpot spot, bool scroll, bool hover) {
        SCOPED_TRACE(point.x());
        EXPECT_EQ(RevealRules::spot(point, geometry), spot);
        EXPECT_EQ(RevealRules::allowsScroll(point, geometry), scroll);
        EXPECT_EQ(RevealRules::allowsHover(point, geometry), hover);
    };
    expect({0, 0}, applicationMenu, false, false);
    // Both gestures need 20 points of distance from the menus' end. Scrolling works from exactly
    // 320, hovering only beyond it.
    expect({310, 5}, empty, false, false);
    expect({320, 5}, empty, true, false);
    expect({320.5, 5}, empty, true, true);
    // 795 lies in the notch and in the first item, and the notch wins. At 1000, past that item,
    // hovering is refused while scrolling still works. The right and bottom edges count as
    // outside.
    expect({795, 5}, notch, true, true);
    expect({1000, 5}, empty, true, false);
    expect({1200, 5}, item, true, false);
    expect({1440, 5}, outside, false, false);
    expect({500, 28}, outside, false, false);

    // A menu end of 59 lets neither gesture through in the empty part, and without one the spot is
    // unknown. The notch allows both regardless.
    geometry.applicationMenuMaxX = 59;
    expect({500, 5}, empty, false, false);
    geometry.applicationMenuMaxX.reset();
    expect({500, 5}, unknown, false, false);
    expect({700, 5}, notch, true, true);
}

TEST(ScrollRevealGesture, ActsOncePerGesture)
{
    using enum ScrollRevealGesture::Action;
    ScrollRevealGesture gesture;
    EXPECT_EQ(gesture.add(15, start, true), std::nullopt);
    EXPECT_EQ(gesture.add(0, start + 50ms, true), std::nullopt);
    // 90 ms after the first 15 the sum starts over; the zero in between does not keep the gesture
    // alive. 80 ms later the gesture still runs, and 15 + 5 = 20 is enough to reveal.
    EXPECT_EQ(gesture.add(15, start + 90ms, true), std::nullopt) << "a pause starts a new gesture";
    EXPECT_EQ(gesture.add(5, start + 170ms, true), reveal);
    // The gesture has already acted, so even a large step does nothing more.
    EXPECT_EQ(gesture.add(50, start + 180ms, true), std::nullopt);
    EXPECT_EQ(gesture.add(-1, start + 190ms, false), hide) << "one step of a wheel is enough";
}

TEST(HoverRevealTracker, FiresWhenThePointerHasRestedNearWhereItEntered)
{
    HoverRevealTracker tracker;
    // The first move arms the tracker and returns the time at which to fire. A later move returns
    // nothing while that time stays valid.
    EXPECT_EQ(tracker.moved({0, 0}, true, start, 500ms), start + 500ms);
    EXPECT_EQ(tracker.moved({50, 0}, true, start + 300ms, 500ms), std::nullopt);
    EXPECT_FALSE(tracker.fire({50, 0}, true, start + 400ms, 500ms));
    // Half a millisecond early is accepted, and so is a distance of exactly 100 from the entry. At
    // 101 the tracker refuses and disarms.
    EXPECT_TRUE(tracker.fire({100, 0}, true, start + 499500us, 500ms));

    ASSERT_TRUE(tracker.moved({0, 0}, true, start, 500ms));
    EXPECT_FALSE(tracker.fire({101, 0}, true, start + 1s, 500ms));
    EXPECT_FALSE(tracker.isArmed());
}

TEST(HoverRevealTracker, CountsTheDelayFromWhereAPointerGlidingAlongTheBarComesToRest)
{
    HoverRevealTracker tracker;
    ASSERT_EQ(tracker.moved({100, 14}, true, start, 200ms), start + 200ms);
    // 190 is 90 away from the entry at 100, so the first time stands. 260 is 160 away, which makes
    // it the new resting place and moves the due time to 100 + 200 = 300 ms. 330 is only 70 from
    // there and changes nothing.
    EXPECT_EQ(tracker.moved({190, 14}, true, start + 50ms, 200ms), std::nullopt);
    EXPECT_EQ(tracker.moved({260, 14}, true, start + 100ms, 200ms), start + 300ms);
    EXPECT_EQ(tracker.moved({330, 14}, true, start + 150ms, 200ms), std::nullopt);
    EXPECT_FALSE(tracker.fire({330, 14}, true, start + 200ms, 200ms)) << "the first entry's time is no longer due";
    EXPECT_TRUE(tracker.fire({330, 14}, true, start + 300ms, 200ms));
}

TEST(RehideRules, RehidesWhenTheUserTurnsAwayAndNothingIsInTheWay)
{
    using namespace RehideCauses;
    const auto rehides = [](RehideCause cause, RevealSource source = RevealSource::hotkey, Duration after = 1s,
                            RehideBlockers blockers = {}) {
        return RehideRules::shouldRehide(cause, {source, start}, start + after, blockers);
    };
    EXPECT_TRUE(rehides(Click{outside}));
    EXPECT_FALSE(rehides(Click{empty}));
    EXPECT_FALSE(rehides(Click{.spot = outside, .ownWindow = true}));
    EXPECT_TRUE(rehides(ApplicationActivated{}));
    EXPECT_FALSE(rehides(ApplicationActivated{.ownsRevealedItem = true}));
    EXPECT_FALSE(rehides(PointerLeftMenuBar{}));
    EXPECT_TRUE(rehides(PointerLeftMenuBar{}, RevealSource::hover));
    // A click at the very moment of the reveal does not hide the items again.
    EXPECT_FALSE(rehides(Click{outside}, RevealSource::hover, 0s));
    EXPECT_FALSE(rehides(Click{outside}, RevealSource::hover, 1s, {.menuOpen = true}));
}

TEST(RevealedLayout, IsLaidOutOnceAnyKnownItemIsOnScreen)
{
    // Without any usable position there is nothing to wait for. Otherwise one finite position must
    // lie strictly beyond the edge: 12 does, 0 does not.
    EXPECT_TRUE(RevealedLayout::isLaidOut({NAN}, 0));
    EXPECT_TRUE(RevealedLayout::isLaidOut({-5, 12}, 0));
    EXPECT_FALSE(RevealedLayout::isLaidOut({-5, 0, INFINITY}, 0));
}

TEST(ApplicationMenuOverlap, CoversMenusThatItemsReach)
{
    using ApplicationMenuOverlap::shouldCoverApplicationMenu;
    // An item that just touches the menus' end counts, and NaN as the third value acts like none.
    // With 760 there, an item at 0 against menus ending at 700 does not count, but 780 against 800
    // does.
    EXPECT_TRUE(shouldCoverApplicationMenu({1000, 900}, 900, NAN));
    EXPECT_FALSE(shouldCoverApplicationMenu({900, -INFINITY}, 899.5, {}));
    EXPECT_FALSE(shouldCoverApplicationMenu({0}, {}, {}));
    EXPECT_FALSE(shouldCoverApplicationMenu({0}, 700, 760));
    EXPECT_TRUE(shouldCoverApplicationMenu({780}, 800, 760));
}

} // namespace
} // namespace Pellmora::Testing
