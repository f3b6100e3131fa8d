/*
 * Checks the planning of moves that make room for revealed items and later put things back. The
 * rules return steps, each naming an item, an anchor and a side, and nothing is moved here. A step
 * may use an earlier one's item as its anchor, so the steps must run in order.
 */
#include <PellmoraCore/Reveal/TemporaryShow.h>
#include <Support/Core/NumberedID.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using namespace ShownItemsSwap;
using enum RelocationSide;

TEST(ShownItemsSwap, NeedsRoomWhenItemsAreOffScreenOrBehindTheNotch)
{
    using enum HideShownItemsMode;
    // The first two modes ignore the position. The third asks for room when the leftmost position
    // is below the screen edge, as -1 is, or below the notch's end, as 700 is against 800. An
    // infinite position says nothing.
    EXPECT_TRUE(needsRoom(always, {}, 0, {}));
    EXPECT_FALSE(needsRoom(never, -100, 0, {}));
    EXPECT_TRUE(needsRoom(whenNoRoom, -1, 0, {}));
    EXPECT_TRUE(needsRoom(whenNoRoom, 700, 0, 800));
    EXPECT_FALSE(needsRoom(whenNoRoom, 0, 0, {}));
    EXPECT_FALSE(needsRoom(whenNoRoom, -INFINITY, 0, {}));
}

TEST(ShownItemsSwap, SwapsMovableItemsInTheirOrder)
{
    // The row is given out of order, and the result runs from left to right. With true, item 3 at
    // 650 stays because it lies right of our own icon at 500.
    const QList<Node> shown{
        {id(3), 650, true}, {.id = id(9), .minX = 500, .isOwnIcon = true}, {id(2), 499.5, true}, {id(1), 300, true}};
    EXPECT_EQ(candidates(shown, true), ids({1, 2}));
    EXPECT_EQ(candidates(shown, false), ids({1, 2, 3}));
    // The first item goes beyond the boundary and the next one right of it, which keeps their
    // order.
    EXPECT_EQ(swapSteps(ids({1, 2})), (QList<Step>{{id(1), AlwaysBoundary{}, left}, {id(2), Item{id(1)}, right}}));
}

TEST(ShownItemsSwap, RestoresBesideANeighbourThatCanBeTrusted)
{
    QList<Node> row{{id(1), 10, true, true}, {id(2), 20, true, true}, {id(3), 30, true, true}, {id(4), 40, true, true}};
    // 7 is no longer in the row and is dropped. 1 has no left neighbour and uses the boundary; 3
    // uses 2, which is not being moved itself.
    EXPECT_EQ(restoreSteps(row, ids({3, 1, 7})),
              (QList<Step>{{id(1), HiddenBoundary{}, right}, {id(3), Item{id(2)}, right}}));
    row[0].anchorable = false;
    // 1 cannot serve as an anchor and 3 is still to be restored, so 2 goes left of 4. Once 4 drops
    // out too, the boundary remains.
    EXPECT_EQ(restoreSteps(row, ids({2, 3})).first(), (Step{id(2), Item{id(4)}, left}));
    row[3].anchorable = false;
    EXPECT_EQ(restoreSteps(row, ids({2, 3})).first(), (Step{id(2), HiddenBoundary{}, right}));
}

TEST(TemporaryShow, ReturnsBesideANeighbourOrElseABoundary)
{
    const auto step = [](ItemRegion region, const QList<QUuid>& anchors) {
        return TemporaryShowReturn::step(id(3), region, ids({1, 2, 3, 4, 5}),
                                         [&](const QUuid& each) { return anchors.contains(each); });
    };
    // A neighbour on the right is preferred, even 5 over the nearer 2. Without one, the nearest on
    // the left serves, and 3 never anchors itself.
    EXPECT_EQ(step(ItemRegion::hidden, ids({2, 5})), (Step{id(3), Item{id(5)}, left}));
    EXPECT_EQ(step(ItemRegion::hidden, ids({1, 2, 3})), (Step{id(3), Item{id(2)}, right}));
    EXPECT_EQ(step(ItemRegion::hidden, {}), (Step{id(3), AlwaysBoundary{}, right}));
    EXPECT_EQ(step(ItemRegion::alwaysHidden, {}), (Step{id(3), AlwaysBoundary{}, left}));
}

TEST(TemporaryShow, GoesToTheRightEndOnlyWhenAllowed)
{
    using enum OpenPlacement::Kind;
    // Room at the boundary comes first, then the roomy item. The pinned item is used only if the
    // setting allows it, and then before the last movable one.
    EXPECT_EQ(OpenPlacement::choose({.boundaryHasRoom = true, .roomy = id(1)}).kind, rightOfHiddenBoundary);
    EXPECT_EQ(OpenPlacement::choose({.roomy = id(1), .pinned = id(2)}), (OpenPlacement{leftOfRoomyItem, id(1)}));
    EXPECT_EQ(OpenPlacement::choose({.pinned = id(2)}).kind, noRoom);
    EXPECT_EQ(OpenPlacement::choose({.pinned = id(2), .lastMovable = id(3), .showOnRightWhenTight = true}),
              (OpenPlacement{leftOfPinned, id(2)}));
}

} // namespace
} // namespace Pellmora::Testing
