/*
 * Checks the notes kept on items shown for a while: how each finds its way back, and when one that
 * could not be put back is let go.
 */
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <Support/Core/NumberedID.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

using enum RelocationSide;
using Entry = TemporaryShows::Entry;

TEST(TemporaryShows, AnItemKeepsItsFirstWayBackUntilItsNeighbourLeavesToo)
{
    TemporaryShows shows;
    shows.add(id(1), DropAnchors::Item{id(2)}, left);
    shows.add(id(1), DropAnchors::HiddenBoundary{}, right);
    shows.add(id(2), DropAnchors::Item{id(3)}, left);
    // Item 1 was to return beside item 2, so it takes over the new anchor and side; item 2 keeps
    // its own way back to item 3.
    shows.reanchor(id(2), DropAnchors::AlwaysBoundary{}, right);
    shows.hold(id(2));
    shows.markShown(id(1), 7, Instant(1s));

    EXPECT_EQ(shows.entry(id(1)), (Entry{id(1), DropAnchors::AlwaysBoundary{}, right, Instant(1s), 7}));
    EXPECT_EQ(shows.entry(id(2)), (Entry{.id = id(2), .anchor = DropAnchors::Item{id(3)}, .held = true}));
    EXPECT_EQ(shows.heldIDs(), ids({2}));
    EXPECT_FALSE(shows.isShown(id(2)));
}

TEST(TemporaryShows, AStrandedItemIsSettledOnlyByADragThatWasClearlyItsOwn)
{
    TemporaryShows stranded;
    stranded.add(id(1), DropAnchors::HiddenBoundary{}, left);
    // The third failure moves the item from the entries to the stranded.
    for (int failures = 0; failures < 3; ++failures) {
        EXPECT_TRUE(stranded.contains(id(1)));
        stranded.recordFailure(id(1));
    }
    EXPECT_TRUE(stranded.entries().isEmpty());

    using enum ItemRegion;
    const TemporaryShows::Rows before{{visible, ids({1, 2, 3})}};
    // With 1, 2, 3 before, the order 2, 1, 3 may come from dragging either neighbour, so item 1
    // stays stranded. In 2, 3, 1 it has passed two others, and in the last case it has changed
    // rows.
    const std::pair<TemporaryShows::Rows, bool> cases[] = {
        {before, false},
        {{{visible, ids({2, 1, 3})}}, false},
        {{{visible, ids({1, 3, 2})}}, false},
        {{{visible, ids({2, 3, 1})}}, true},
        {{{hidden, ids({1})}, {visible, ids({2, 3})}}, true},
    };
    for (const auto& [after, settles] : cases) {
        TemporaryShows shows = stranded;
        shows.settleDragged(before, after);
        EXPECT_EQ(shows.strandedIDs().isEmpty(), settles);
    }
}

} // namespace
} // namespace Pellmora::Testing
