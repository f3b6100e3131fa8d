/*
 * Checks what the secondary bar shows, where it hangs and when it opens or closes, and when a
 * section counts as too wide for the menu bar. Most rules are pure functions of sizes, positions
 * and durations. Two depend on what came before: the hover exit remembers whether the pointer has
 * been inside, and the overflow rule is told its previous answer.
 */
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>
#include <PellmoraCore/SecondaryBar/SectionOverflow.h>
#include <Support/Core/NumberedID.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using namespace SecondaryBarLayout;

TEST(SecondaryBarLayout, FitsItemsInOrderUntilOneDoesNot)
{
    // 30 + 60 = 90 does not fit into 100, so the bar needs some width besides its items. Filling
    // stops at item 2, and 4 is left out although it is narrow. Item 3 has no usable width and is
    // listed apart; with false, the others that are left over join it there.
    const QList<ItemWidth> items{{id(1), 30}, {id(2), 60}, {id(3), NAN}, {id(4), 5}};
    EXPECT_EQ(fit(items, 100, true), (SecondaryBarDecision{true, ids({1}), ids({2, 4}), ids({3})}));
    EXPECT_EQ(fit(items, 100, false), (SecondaryBarDecision{true, ids({1}), {}, ids({3, 2, 4})}));
    EXPECT_EQ(fit(items, 120, true).barItems, ids({1, 2}));
    // Not even the first item fits, so there is no bar at all. An infinite width gives the same.
    EXPECT_EQ(fit(items, 49, true), SecondaryBarDecision::hidden());
    EXPECT_EQ(fit(items, INFINITY, true), SecondaryBarDecision::hidden());
}

TEST(SecondaryBarLayout, ShowsTheSectionsAskedForAndCoveredItems)
{
    // Item 3 is visible but marked as covered, so it joins the hidden sections. It does not join
    // when only the always hidden items are asked for.
    const QList<SecondaryBarCandidate> candidates{{id(1), 20, ItemRegion::alwaysHidden},
                                                  {id(2), 20, ItemRegion::hidden},
                                                  {id(3), 20, ItemRegion::visible, true},
                                                  {id(4), 20, ItemRegion::visible}};
    EXPECT_EQ(decide(SecondaryBarContent::hidden, candidates, 500, false).barItems, ids({2, 3}));
    EXPECT_EQ(decide(SecondaryBarContent::allHidden, candidates, 500, false).barItems, ids({1, 2, 3}));
    EXPECT_EQ(decide(SecondaryBarContent::alwaysHidden, candidates, 500, false).barItems, ids({1}));
}

TEST(SecondaryBarLayout, AnItemIsSeenWhenItsWindowIsListedAndOnADisplay)
{
    const QRectF frame(10, 0, 20, 28);
    // Window 2 is listed but lies left of the display, window 3 is not listed, and item 4 has no
    // window.
    const QList<ItemWindow> items{
        {id(1), 1, frame}, {id(2), 2, frame.translated(-99, 0)}, {id(3), 3, frame}, {id(4), {}, frame}};
    EXPECT_EQ(seen(items, {1, 2}, {QRectF(0, 0, 1440, 900)}), QSet{id(1)});
}

TEST(SecondaryBarRules, HangsUnderItsAnchorWithinTheScreen)
{
    using enum SecondaryBarPlacement;
    const auto origin = [](SecondaryBarPlacement placement, std::optional<double> pointer, bool hasNotch = false) {
        return SecondaryBarRules::origin(placement, {200, 40}, {{0, 872, 1000, 28}, pointer, 600, hasNotch});
    };
    // The bar is centred under the pointer, 300 - 200 / 2 = 200, with its top at 872 - 40 = 832 in
    // upward coordinates. With a notch it is centred on 600 instead.
    EXPECT_EQ(origin(automatic, 300), QPointF(200, 832));
    EXPECT_EQ(origin(automatic, 300, true).x(), 500);
    // 5 - 100 would leave the screen, so the margin of 10 holds. At the right end that gives 1000
    // - 200 - 10 = 790, which is also used when the pointer is missing, off the screen or NaN.
    EXPECT_EQ(origin(followPointer, 5).x(), 10);
    for (const std::optional<double> pointer : {std::optional<double>(), {-5}, {990}, {NAN}})
        EXPECT_EQ(origin(followPointer, pointer).x(), 790);
}

TEST(SecondaryBarRules, DoesNotCloseByAccident)
{
    using enum SecondaryBarToggle;
    // A second trigger soon after opening is taken for an accident, but a click on the icon closes
    // at once.
    EXPECT_EQ(SecondaryBarRules::decide({.isShown = true, .shownFor = 500ms}), ignore);
    EXPECT_EQ(SecondaryBarRules::decide({.isShown = true, .shownFor = 1s}), dismiss);
    EXPECT_EQ(SecondaryBarRules::decide({.isShown = true, .fromIcon = true}), dismiss);
    // An Option-click closes only the content that it would open.
    using enum SecondaryBarContent;
    EXPECT_EQ(SecondaryBarRules::decideOptionClick(std::nullopt, alwaysHidden), present);
    EXPECT_EQ(SecondaryBarRules::decideOptionClick(allHidden, alwaysHidden), present);
    EXPECT_EQ(SecondaryBarRules::decideOptionClick(alwaysHidden, alwaysHidden), dismiss);

    using enum SecondaryBarHoverExit::Action;
    SecondaryBarHoverExit exit{.shownByHover = true};
    // The pointer has not been inside yet, so being outside does not start the closing. Only
    // leaving after an entry does.
    EXPECT_EQ(exit.pointer(false), cancel);
    EXPECT_EQ(exit.pointer(true), cancel);
    EXPECT_EQ(exit.pointer(false), schedule);
}

TEST(SectionOverflow, StartsAboveTheRoomAndEndsBelowIt)
{
    const auto overflows = [](double hiddenWidth, bool wasOverflowing, bool hasNotch = false) {
        // Without a notch the room is 1512 - 512 = 1000. Overflow starts at 500 + 600 = 1100 and
        // holds at 901, but has ended at 899. The gap keeps the answer from flipping back and
        // forth when widths vary a little.
        return SectionOverflow::overflows({500, hiddenWidth, 1512, 512, hasNotch, wasOverflowing});
    };
    EXPECT_FALSE(overflows(599, false));
    EXPECT_TRUE(overflows(600, false));
    EXPECT_TRUE(overflows(401, true));
    EXPECT_FALSE(overflows(399, true));
    EXPECT_TRUE(overflows(116, false, true));
    EXPECT_FALSE(overflows(115, false, true));
}

} // namespace
} // namespace Pellmora::Testing
