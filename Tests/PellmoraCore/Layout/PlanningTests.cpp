/*
 * Checks the steps of a move: planning which items to relocate, choosing where to drop one,
 * judging where it came to rest and correcting the aim after a miss. Layouts are written as text
 * in which "[" and "|" are the section boundaries, and frames are plain numbers along x.
 */
#include <PellmoraCore/Layout/Moves/MenuBarMoveGesture.h>
#include <PellmoraCore/Layout/Moves/MoveAim.h>
#include <PellmoraCore/Layout/Moves/MoveLanding.h>
#include <Support/Core/FakeLayoutDriver.h>

namespace Pellmora {
namespace {

using namespace Testing::BarText;
using enum RelocationSide;

/// "A>|" is A right of the hidden boundary, "D<E" is D left of E.
QString describe(const QList<LayoutPlacement>& placements)
{
    QStringList moves;
    for (const auto& move : placements)
        moves.append(text({move.node()}) + (move.side == right ? '>' : '<') + text({move.anchor}));
    return moves.join(' ');
}

// With the default width, at(100) spans 100 to 120; the numbers below build on that.
QRectF at(double x, double width = 20)
{
    return {x, 0, width, 24};
}

TEST(LayoutArrangement, PlansTheFewestMoves)
{
    // In "[|BCDA" only A moves, since B, C and D are already in order. The last case works outward
    // from the boundaries, so each anchor is in place before it is used: A goes beside "|" before
    // B goes beside A.
    const struct {
        QString live, wanted, plan;
        int crossings;
    } cases[] = {
        {"[|AB", "[|AB", "", 0},
        {"[|BA", "[|AB", "A>|", 0},
        {"[|A", "[|AB", "B>A", 1},
        {"[|BCDA", "[|ABCD", "A>|", 0},
        {"[A|B", "[|AB", "A>|", 1},
        {"A[|", "[A|", "A>[", 0},
        {"[A|", "A[|", "A<[", 1},
        {"DE[|", "DE[|", "", 0},
        {"ED[|", "DE[|", "E<[", 0},
        {"[|1_A2B", "[|AB", "", 0},
        {"DE[CAB", "DE[C|AB", "A>| B>A C>[ E<[ D<E", 2},
    };
    for (const auto& [live, wanted, plan, crossings] : cases) {
        SCOPED_TRACE(live.toStdString());
        const auto chain = LayoutArrangement::chain(assignments(wanted));
        const auto moves = LayoutArrangement::plan(chain, order(live));
        EXPECT_EQ(describe(moves).toStdString(), plan.toStdString());
        EXPECT_EQ(LayoutArrangement::crossings(moves, order(live)), crossings);
        EXPECT_EQ(LayoutArrangement::pending(chain, order(live), LayoutArrangement::managed(chain)).isEmpty(),
                  plan.isEmpty());
    }
}

TEST(LayoutArrangement, AFrameThatOverlapsABoundaryIsInNoSection)
{
    // The boundaries span 100 to 120 and 200 to 220. Touching an edge is allowed, as at 120 and
    // 180; overlapping is not, nor is an empty or infinite frame.
    const std::pair<QRectF, std::optional<ItemRegion>> cases[] = {
        {at(80), ItemRegion::alwaysHidden},
        {at(120), ItemRegion::hidden},
        {at(180), ItemRegion::hidden},
        {at(220), ItemRegion::visible},
        {at(90), {}},
        {at(210), {}},
        {at(150, 0), {}},
        {at(qInf()), {}},
    };
    for (const auto& [frame, section] : cases)
        EXPECT_EQ(LayoutArrangement::section(frame, at(100), at(200)), section) << frame.x();
}

TEST(LayoutArrangement, AnItemReturnsBesideItsFormerNeighbour)
{
    // The left neighbour is preferred; A in "A[|" has none and is placed left of "[" instead.
    EXPECT_EQ(LayoutArrangement::returnPlacement(id(u'A'), order(u"[1A|")), (LayoutSlot{node(u'1'), right}));
    EXPECT_EQ(LayoutArrangement::returnPlacement(id(u'A'), order(u"A[|")), (LayoutSlot{node(u'['), left}));
    EXPECT_FALSE(LayoutArrangement::returnPlacement(id(u'A'), order(u"A")));
}

TEST(MenuBarMoveGesture, DropsJustPastTheAnchorsEdge)
{
    const QRectF display(0, 0, 1000, 800);
    const auto dropX = [&](QRectF item, QRectF anchor, RelocationSide side) {
        return MenuBarMoveGesture::points(item, anchor, side, display).end.x();
    };
    // The right side drops 5 past the edge: 120 + 5. The left side drops 5 inside the anchor, or
    // half its width if that is less: 100 + 3 for a width of 6.
    EXPECT_EQ(dropX(at(500), at(100), right), 125);
    EXPECT_EQ(dropX(at(500), at(100, 6), left), 103);
    EXPECT_EQ(dropX(at(500), at(100, 30), left), 105);
    EXPECT_EQ(dropX(at(500), at(-100), right), -75);
    // The item starts left of its anchor, so its own width comes off: -80 + 5 - 30.
    EXPECT_EQ(dropX(at(-200, 30), at(-100), right), -105);

    EXPECT_EQ(MenuBarMoveGesture::clamped({0, 0}, display), QPointF(0, 0));
    EXPECT_EQ(MenuBarMoveGesture::clamped({1000, 1}, display), QPointF(998, 2));
    // A width of 3 has no room for a margin of 2 on both sides, so x becomes the middle.
    EXPECT_EQ(MenuBarMoveGesture::clamped({9, 9}, at(0, 3)), QPointF(1.5, 9));
}

TEST(MoveLanding, JudgesOnlyAnItemThatHasMovedAndComeToRest)
{
    using enum MoveLanding::Verdict;
    // The anchor's right edge is at 120, so a gap of 10 has landed and 10.5 has missed. At 500 the
    // item hasn't left its start, so no number of equal observations settles it.
    for (const auto& [restX, verdict] : {std::pair{130.0, landed}, {130.5, missed}, {500.0, pending}}) {
        MoveLanding landing(right, at(500), at(300));
        EXPECT_EQ(landing.observe(at(restX), at(100)), pending);
        EXPECT_EQ(landing.observe(at(restX), at(100)), pending);
        EXPECT_EQ(landing.observe(at(restX), at(100)), verdict) << restX;
    }
}

TEST(MoveAim, StepsUntilItHasMissedOnBothSidesAndThenBisects)
{
    MoveAim aim;
    // Each pair is a miss and the offset expected after it. A miss of 10 is close enough to change
    // nothing. 15 is too far at 40, which gives 20, halfway back to 0; -30 then falls short at 20,
    // which gives 30.
    for (const auto& [miss, offset] : {std::pair{-12, 40}, {10, 40}, {15, 20}, {-30, 30}}) {
        aim.record(at(120 + miss), at(100), right);
        EXPECT_EQ(aim.offset(), offset);
    }
}

} // namespace
} // namespace Pellmora
