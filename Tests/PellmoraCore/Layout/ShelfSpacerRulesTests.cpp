/*
 * Checks where a spacer must go so that no item lies under the shelf's zone, and which neighbour
 * can mark its place for a later return. Nodes are laid out by x alone, and the plan says whether
 * to place the spacer, leave things as they are or give up.
 */
#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <Support/Core/NumberedID.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

constexpr QRectF shelfZone(600, 0, 200, 28);

TEST(ShelfSpacerRules, PlacesTheSpacerRightOfTheLastItemUnderTheZone)
{
    using ShelfSpacerRules::Plan;
    using enum Plan::Kind;
    const auto item = [](uint number, double x) { return LayoutNode{LayoutNodeID::item(id(number)), {x, 0, 30, 28}}; };
    const auto spacer = [](double x, double width = 200) {
        return LayoutNode{LayoutNodeID::shelfSpacer(), {x, 0, width, 28}};
    };
    const LayoutNode stranger{LayoutNodeID::window(9), {770, 0, 30, 28}};

    // The zone spans 600 to 800. Item 2 ends at 800 and is the last one under it, while item 3
    // only touches the edge. An item ending at 591 leaves a gap of 9 before the spacer, which is
    // too much. Overlapping by half a point doesn't count. Items at 700 and 700.4 have no certain
    // order, so there is no plan.
    const std::tuple<const char*, QList<LayoutNode>, Plan> cases[] = {
        {"covered", {spacer(100), item(1, 740), item(2, 770), item(3, 800)}, {place, id(2)}},
        {"kept clear by the spacer", {item(1, 570), spacer(600), item(2, 800)}, {reserved}},
        {"too far from the spacer", {item(1, 561), spacer(600)}, {place, id(1)}},
        {"barely touching", {spacer(100, 5), item(1, 799.5)}, {unneeded}},
        {"no spacer", {item(1, 700)}, {unavailable}},
        {"spacer of another width", {spacer(100, 230), item(1, 700)}, {unavailable}},
        {"two at one place", {spacer(100), item(1, 700), item(2, 700.4)}, {unavailable}},
        {"an unknown window last", {spacer(100), item(1, 700), stranger}, {unavailable}},
    };
    for (const auto& [name, nodes, plan] : cases)
        EXPECT_EQ(ShelfSpacerRules::plan({nodes}, shelfZone), plan) << name;

    for (const QRectF zone : {QRectF(0, 0, 1024.5, 28), QRectF(0, 0, 0, 28), QRectF(NAN, 0, 200, 28)})
        EXPECT_FALSE(ShelfSpacerRules::validZone(zone));
}

TEST(ShelfSpacerRules, NamesTheSpacersSlotByANeighbourThatCanBeFoundAgain)
{
    const auto spacer = LayoutNodeID::shelfSpacer();
    const auto item = LayoutNodeID::item(id(1));
    const auto window = LayoutNodeID::window(9);
    // The left neighbour comes first. A window can't serve as an anchor, so the item on the right
    // is used, or none.
    EXPECT_EQ(ShelfSpacerRules::returnAnchor({item, spacer, LayoutNodeID::hiddenBoundary()}),
              (LayoutSlot{item, RelocationSide::right}));
    EXPECT_EQ(ShelfSpacerRules::returnAnchor({window, spacer, item}), (LayoutSlot{item, RelocationSide::left}));
    EXPECT_EQ(ShelfSpacerRules::returnAnchor({window, spacer}), std::nullopt);
}

} // namespace
} // namespace Pellmora::Testing
