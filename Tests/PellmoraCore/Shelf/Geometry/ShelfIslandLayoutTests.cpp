/*
 * Checks the island drawn on screens without a notch. A layout is built from a screen, a size
 * choice and a shape, and its measures follow from the screen's scale. size picks the body for a
 * state, and frame adds the flared ears at the sides or the floating gap at the top before
 * centring it. The companion's slot and the row of babies are then placed relative to the island's
 * middle, not to the screen. The last test covers the pill's state, the ink colour and the step
 * from preferences to a layout.
 */
#include <PellmoraCore/Shelf/Geometry/ShelfIslandLayout.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using State = ShelfPresentationState;
using Kind = ShelfActivityKind;
using Size = ShelfIslandSize;
using Shape = ShelfIslandShape;

// The origin of 100, 50 makes a frame that forgets the screen's position fail. The notch width is
// 0, as this layout is for screens without one.
ShelfScreen screen(double width, double height, double menuBar = 24)
{
    return {1, QRectF(100, 50, width, height), 0, menuBar};
}

TEST(ShelfIslandLayout, ScalesItsMeasuresWithTheScreen)
{
    // The 1440 and 1024 wide screens share scale 0.8 and the same measures; only the overview
    // tells them apart. A menu bar of 40 lifts both heights of the small island to 40, since
    // neither may be lower than the bar, and the larger artwork then leaves 4 less for text. The
    // card scale matches the activity height over 46 but doesn't fall below 1: 112 / 46 in the
    // large row, 1 where the height is 37 or 38.
    const struct {
        ShelfScreen screen;
        Size size;
        double scale;
        QSizeF idle, activity;
        double edgeInset, artwork;
        bool stacks;
        double title, detail, maximumActivity, maximumText, cardScale;
        bool overview;
    } cases[] = {
        {screen(1920, 1080), Size::medium, 1, {200, 38}, {400, 46}, 9, 36, true, 14, 12, 560, 454, 1, true},
        {screen(1440, 900), Size::medium, 0.8, {160, 30}, {320, 37}, 8, 29, false, 14, 14, 448, 358, 1, true},
        {screen(1920, 1080), Size::small, 1, {160, 32}, {340, 38}, 8, 30, false, 14, 14, 476, 384, 1, true},
        {screen(1920, 1080, 40), Size::small, 1, {160, 40}, {340, 40}, 8, 32, false, 14, 14, 476, 380, 1, true},
        {screen(3840, 2160),
         Size::large,
         2,
         {520, 92},
         {960, 112},
         16,
         88,
         true,
         34,
         32,
         1344,
         1120,
         2 * 56.0 / 46,
         true},
        {screen(1024, 768), Size::medium, 0.8, {160, 30}, {320, 37}, 8, 29, false, 14, 14, 448, 358, 1, false},
    };
    for (const auto& row : cases) {
        const ShelfIslandLayout layout(row.screen, row.size, Shape::flat);
        const auto where = row.screen.frame.width();
        EXPECT_EQ(layout.screenScale(), row.scale) << where;
        EXPECT_EQ(layout.idleSize(), row.idle) << where;
        EXPECT_EQ(layout.activitySize(), row.activity) << where;
        EXPECT_EQ(layout.edgeInset(), row.edgeInset) << where;
        EXPECT_EQ(layout.artwork(), row.artwork) << where;
        EXPECT_EQ(layout.stacksText(), row.stacks) << where;
        EXPECT_EQ(layout.titleSize(), row.title) << where;
        EXPECT_EQ(layout.detailSize(), row.detail) << where;
        EXPECT_EQ(layout.maximumActivityWidth(), row.maximumActivity) << where;
        EXPECT_EQ(layout.maximumTextWidth(), row.maximumText) << where;
        // The last bit of 2 × 56 / 46 can depend on the order of the operations, so this check
        // allows a few units of rounding.
        EXPECT_DOUBLE_EQ(layout.cardScale(), row.cardScale) << where;
        EXPECT_EQ(layout.usesOverview(), row.overview) << where;
    }
    const ShelfIslandLayout medium(screen(1920, 1080), Size::medium, Shape::flat);
    EXPECT_EQ(medium.overview().size(), QSizeF(1040, 402));
    EXPECT_EQ(medium.hoverBulge(), 5);
    // The overview needs room for the flared ears too.
    EXPECT_TRUE(ShelfIslandLayout(screen(1088, 1080), Size::medium, Shape::flat).usesOverview());
    // Two ears of 14 make the overview 1040 + 28 = 1068 wide. The 20 left of 1088 are too few,
    // while the flat island leaves 48.
    EXPECT_FALSE(ShelfIslandLayout(screen(1088, 1080), Size::medium, Shape::flared).usesOverview());
}

TEST(ShelfIslandLayout, SizesTheIslandByItsState)
{
    const ShelfIslandLayout medium(screen(1920, 1080), Size::medium, Shape::flat);
    const ShelfIslandLayout small(screen(1920, 1080), Size::small, Shape::flat);
    // The rows hold references to the two layouts above, which must therefore outlive the table.
    // Text needs 106 more for its surroundings: 100 stays at the usual 400, 400 gives 506, and 500
    // would give 606 but stops at 560. Without shrink, idle keeps the activity width and its own
    // lower height. The pointer adds 5 to a collapsed island. A second agent session adds 46, from
    // 94 to 140, yet seven stop at 188.
    const struct {
        const ShelfIslandLayout& layout;
        State state;
        bool shrink;
        int sessions;
        double text;
        bool hovered;
        QSizeF size;
    } cases[] = {
        {medium, State::compact(Kind::music), false, 0, 100, false, {400, 46}},
        {medium, State::compact(Kind::music), false, 0, 400, false, {506, 46}},
        {medium, State::compact(Kind::music), false, 0, 500, false, {560, 46}},
        {medium, State::compact(Kind::volume), false, 0, 0, false, {400, 46}},
        {medium, State::compact(Kind::volume), true, 0, 0, false, {280, 46}},
        {medium, State::compact(Kind::airPods), true, 0, 0, false, {294, 46}},
        {small, State::compact(Kind::airPods), true, 0, 0, false, {292, 38}},
        {medium, State::compact(Kind::volume), false, 0, 0, true, {400, 51}},
        {medium, State::idle(), true, 0, 0, false, {200, 38}},
        {medium, State::idle(), false, 0, 0, true, {400, 43}},
        {medium, State::hover(Kind::battery), false, 0, 0, true, {388, 158}},
        {medium, State::hover(Kind::music), false, 0, 0, false, {468, 152}},
        {medium, State::hover(Kind::calendar), false, 0, 0, false, {388, 188}},
        {medium, State::hover(Kind::agents), false, 0, 0, false, {388, 104}},
        {medium, State::hover(Kind::agents), false, 1, 0, false, {388, 94}},
        {medium, State::hover(Kind::agents), false, 2, 0, false, {388, 140}},
        {medium, State::hover(Kind::agents), false, 7, 0, false, {388, 188}},
        {medium, State::hover(Kind::focus), false, 0, 0, false, {388, 112}},
        {medium, State::hover(Kind::itemUpdate), false, 0, 0, false, {388, 94}},
        {medium, State::hover(Kind::approval), false, 0, 0, false, {508, 204}},
        {medium, State::hover(Kind::deviceUse), false, 0, 0, false, {372, 28}},
        {medium, State::tray(), false, 0, 0, false, {1040, 402}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.layout.size(row.state, row.shrink, row.sessions, row.text, row.hovered), row.size)
            << row.size.width() << " × " << row.size.height();

    // This screen is too small for the overview, so the tray falls back to a plain body as wide as
    // the notched one without its radii: 648 - 2 × 12 = 624.
    EXPECT_EQ(ShelfIslandLayout(screen(1024, 768), Size::medium, Shape::flat).size(State::tray(), false, 0, 0, false),
              QSizeF(624, 172));
    // The ears are kept free of the screen's margin too.
    const ShelfIslandLayout narrowFlared(screen(600, 400), Size::medium, Shape::flared);
    // The width left is 600 - 24 of margin - 28 of ears = 548. The frame below puts the ears back,
    // which gives 576.
    EXPECT_EQ(narrowFlared.size(State::tray(), false, 0, 0, false).width(), 548);
    EXPECT_EQ(narrowFlared.frame(State::tray(), false, 0, 0, false).width(), 576);
}

TEST(ShelfIslandLayout, HangsFromTheTopWithItsEarsAndGap)
{
    const ShelfScreen wide = screen(1920, 1080);
    const ShelfIslandLayout floating(wide, Size::medium, Shape::floating);
    EXPECT_EQ(floating.topInset(), 6);
    // The gap of 6 is counted in the height, 38 + 6 = 44, and the frame still starts at the
    // screen's top. Idle is 400 wide here because shrink is off.
    EXPECT_EQ(floating.frame(State::idle(), false, 0, 0, false), QRectF(100 + 960 - 200, 50, 400, 44));
    EXPECT_EQ(ShelfIslandLayout(screen(1440, 900), Size::medium, Shape::floating).topInset(), 5);
    EXPECT_EQ(ShelfIslandLayout(wide, Size::medium, Shape::flat).topInset(), 0);

    const ShelfIslandLayout flared(wide, Size::medium, Shape::flared);
    // Ears of round(0.22 × 46) = 10 on each side while collapsed, 14 once expanded.
    EXPECT_EQ(flared.frame(State::compact(Kind::volume), false, 0, 0, false), QRectF(100 + 960 - 210, 50, 420, 46));
    // An expanded island doesn't grow under the pointer: the height is 112, as it is without
    // hovering. The width is 388 + 2 × 14 = 416.
    EXPECT_EQ(flared.frame(State::hover(Kind::focus), false, 0, 0, true), QRectF(100 + 960 - 208, 50, 416, 112));
    // The footprint has the full width with ears, but only the 24 of the menu bar in height,
    // however far the island hangs below it.
    EXPECT_EQ(flared.menuBarFootprint(State::hover(Kind::agents), false, 0), QRectF(100 + 960 - 208, 50, 416, 24));

    // Only flared islands have ears, and only floating ones round their top corners, by the same
    // radius as the bottom. The idle floating pill is rounded by half its height, 38 / 2 = 19.
    // Expanded cards use 30 and the tray 34.
    const struct {
        Shape shape;
        State state;
        QSizeF size;
        double ear, top, bottom;
    } radii[] = {
        {Shape::flared, State::compact(Kind::music), {400, 46}, 10, 0, 19},
        {Shape::floating, State::idle(), {400, 38}, 0, 19, 19},
        {Shape::flat, State::hover(Kind::music), {468, 152}, 0, 0, 30},
        {Shape::floating, State::hover(Kind::music), {468, 152}, 0, 30, 30},
        {Shape::flared, State::tray(), {1040, 402}, 14, 0, 34},
        {Shape::floating, State::tray(), {1040, 402}, 0, 34, 34},
    };
    for (const auto& row : radii) {
        const ShelfIslandLayout layout(wide, Size::medium, row.shape);
        EXPECT_EQ(layout.earRadius(row.state), row.ear) << rawValue(row.shape).toStdString();
        EXPECT_EQ(layout.topRadius(row.state, row.size), row.top) << rawValue(row.shape).toStdString();
        EXPECT_EQ(layout.bottomRadius(row.state, row.size), row.bottom) << rawValue(row.shape).toStdString();
    }
}

TEST(ShelfIslandLayout, PlacesTheCompanionAndItsLittleOnes)
{
    const ShelfIslandLayout medium(screen(1920, 1080), Size::medium, Shape::flat);
    EXPECT_EQ(ShelfIslandLayout::companionSize(46), 58);
    EXPECT_EQ(ShelfIslandLayout::companionBabySize(46), 29);
    // Offsets count from the island's middle, rightwards. From the right edge at 250 come the
    // inset of 9, the artwork of 36 and half the slot, 23, so the companion is centred at 182,
    // just left of the artwork.
    EXPECT_EQ(medium.companionSlot(State::compact(Kind::music), 500),
              (ShelfIslandCompanionSlot{.width = 46, .height = 46, .offsetX = 250 - 9 - 36 - 23}));
    EXPECT_EQ(medium.companionSlot(State::idle(), 200),
              (ShelfIslandCompanionSlot{.width = 1.4 * 38, .height = 38, .offsetX = 0}));
    EXPECT_EQ(medium.companionSlot(State::compact(Kind::volume), 400), std::nullopt);
    EXPECT_EQ(medium.companionSlot(State::tray(), 400), std::nullopt);

    // Beside the centred companion the babies alternate, right side first. The first pair is at
    // round(0.8 × 38) = 30 and the next one round(0.46 × 38) = 17 further out, at 47.
    EXPECT_EQ(medium.companionBabyCenters(State::idle(), 200, 4), (std::vector<double>{30, -30, 47, -47}));
    // A row that runs leftwards from the companion: 182 − round(0.8 × 46) − round(0.46 × 46) × i.
    EXPECT_EQ(medium.companionBabyCenters(State::compact(Kind::music), 500, 3), (std::vector<double>{145, 124, 103}));
    EXPECT_TRUE(medium.companionBabyCenters(State::idle(), 200, 0).empty());
    EXPECT_TRUE(medium.companionBabyCenters(State::hover(Kind::music), 200, 2).empty());
    EXPECT_EQ(medium.companionBabiesWidth(0), 0);
    // This is the room the row needs beyond the companion's slot: the way to the last baby's
    // centre, 37 + 2 × 21, plus half a baby, 29 / 2 = 14.5, less the half slot of 23 already
    // counted, 70.5 in total.
    EXPECT_EQ(medium.companionBabiesWidth(3), 14.5 + 37 + 21 * 2 - 23);
}

TEST(ShelfDisplayGeometry, DrawsThePillOfTheActivityAndChoosesTheInk)
{
    // A compact or hovered state keeps its own activity even when another is given, and idle stays
    // idle. Only the tray, which has no activity of its own, takes the given one, or idle if there
    // is none.
    const struct {
        State state;
        std::optional<Kind> activity;
        State pill;
    } pills[] = {
        {State::compact(Kind::focus), Kind::music, State::compact(Kind::focus)},
        {State::hover(Kind::music), std::nullopt, State::compact(Kind::music)},
        {State::idle(), Kind::music, State::idle()},
        {State::tray(), std::nullopt, State::idle()},
        {State::tray(), Kind::calendar, State::compact(Kind::calendar)},
    };
    for (const auto& row : pills)
        EXPECT_EQ(ShelfDisplayGeometry::pillState(row.state, row.activity), row.pill);

    // Alpha plays no part: fully transparent white still gets dark ink. The channels are weighted,
    // not averaged. Green at 0.8 has a mean of 0.27 and counts as light, while red with blue has a
    // mean of 0.67 and doesn't.
    EXPECT_TRUE(ShelfDisplayGeometry::usesDarkInk({.red = 1, .green = 1, .blue = 1, .alpha = 0}));
    EXPECT_FALSE(ShelfDisplayGeometry::usesDarkInk({.red = 0.5, .green = 0.5, .blue = 0.5}));
    EXPECT_TRUE(ShelfDisplayGeometry::usesDarkInk({.red = 0, .green = 0.8, .blue = 0}));
    EXPECT_FALSE(ShelfDisplayGeometry::usesDarkInk({.red = 1, .green = 0, .blue = 1}));

    const ShelfPreferences preferences{
        .display = {.nonNotchIslandSize = Size::large, .nonNotchIslandShape = Shape::floating}};
    EXPECT_EQ(islandLayout(preferences, screen(1920, 1080)),
              ShelfIslandLayout(screen(1920, 1080), Size::large, Shape::floating));
}

} // namespace
} // namespace Pellmora
