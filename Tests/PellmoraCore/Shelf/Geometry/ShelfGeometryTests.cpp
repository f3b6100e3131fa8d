/*
 * Checks where the shelf's island and its companion go on a desktop whose screens need not start
 * at 0. targets picks the screens, shape gives the size and radii for a state, and frame hangs
 * that shape centred from the top of the screen. visibleFrame uses that frame on a notched screen
 * and the measures of the island layout on one without a notch. The companion sits against the
 * edge of the same island, so its expected seats follow from the idle and compact widths.
 */
#include <PellmoraCore/Shelf/Geometry/ShelfGeometry.h>
#include <PellmoraCore/Shelf/Geometry/ShelfIslandLayout.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using State = ShelfPresentationState;
using Kind = ShelfActivityKind;
using Mode = ShelfDisplayTargetMode;
using Side = ShelfCompanionSide;

// The third value is the notch width, 0 for a screen without one, and the last is the height of
// the menu bar. The notched screens start away from x 0, and one at y -200, so a frame that leaves
// out the screen's origin fails.
const ShelfScreen plain{1, QRectF(0, 0, 1920, 1080), 0, 24};
const ShelfScreen notched{2, QRectF(1920, -200, 1512, 982), 180, 37};
const ShelfScreen secondNotched{3, QRectF(3432, 0, 1512, 982), 200, 37};

std::vector<ShelfScreenId> ids(const std::vector<ShelfScreen>& screens)
{
    std::vector<ShelfScreenId> result;
    for (const ShelfScreen& screen : screens)
        result.push_back(screen.id);
    return result;
}

TEST(ShelfGeometry, ChoosesTheTargetScreensByMode)
{
    const std::vector all{plain, notched, secondNotched};
    // Focus matters to followFocused only. preferNotch takes the first notched screen in list
    // order: with 2 focused and 3 listed before it, the answer is 3. allSuitable keeps the list
    // order too. Without a notched screen, preferNotch and allSuitable give a plain one only if
    // the preference allows it; otherwise the list stays empty, as it does with no screens.
    const struct {
        Mode mode;
        bool withoutNotch;
        std::vector<ShelfScreen> screens;
        std::optional<ShelfScreenId> focused;
        std::vector<ShelfScreenId> targets;
    } cases[] = {
        {Mode::followFocused, true, {}, std::nullopt, {}},
        {Mode::preferNotch, true, {}, 1, {}},
        {Mode::allSuitable, true, {}, 1, {}},
        {Mode::followFocused, true, all, 3, {3}},
        {Mode::followFocused, false, all, 2, {2}},
        // Never a fall back to a notched screen.
        {Mode::followFocused, false, all, 1, {}},
        // An unknown focused screen counts as the first.
        {Mode::followFocused, true, all, 99, {1}},
        {Mode::followFocused, true, all, std::nullopt, {1}},
        {Mode::preferNotch, false, all, 1, {2}},
        {Mode::preferNotch, true, {plain, secondNotched, notched}, 2, {3}},
        {Mode::preferNotch, true, {plain}, 99, {1}},
        {Mode::preferNotch, false, {plain}, 1, {}},
        {Mode::allSuitable, false, {plain}, 1, {}},
        {Mode::allSuitable, false, all, 1, {2, 3}},
        {Mode::allSuitable, true, {secondNotched, plain}, 1, {3, 1}},
    };
    for (const auto& row : cases) {
        const ShelfPreferences preferences{
            .display = {.showOnScreensWithoutNotch = row.withoutNotch, .targetMode = row.mode}};
        EXPECT_EQ(ids(ShelfGeometry::targets(row.screens, row.focused, preferences)), row.targets)
            << rawValue(row.mode).toStdString() << " without notch " << row.withoutNotch << " focused "
            << row.focused.value_or(0);
    }
}

TEST(ShelfGeometry, OutlinesTheNotchedIslandByState)
{
    const ShelfScreen tiny{4, QRectF(0, 0, 300, 200), 180, 37};
    const ShelfScreen huge{5, QRectF(0, 0, 2000, 1200), 180, 37};
    // The idle shape, 178 by 36, is smaller than the 180 by 37 notch. The lyric strip changes
    // music only, from 268 by 37 to 392 by 61, and leaves calendar alone. Agents need more height
    // with no session than with one, 123 against 113. Widths stop at 24 less than the screen, so
    // the 300 wide one gets 276 for both the tray and airPods, while a larger screen doesn't widen
    // the tray beyond 648.
    const struct {
        ShelfScreen screen;
        State state;
        int sessions;
        bool lyricStrip;
        ShelfShape shape;
    } cases[] = {
        {notched, State::compact(Kind::volume), 0, false, {{384, 37}, 6, 10}},
        {notched, State::compact(Kind::battery), 0, true, {{416, 37}, 6, 10}},
        {notched, State::compact(Kind::airPods), 0, false, {{484, 37}, 6, 10}},
        {notched, State::compact(Kind::music), 0, false, {{268, 37}, 6, 10}},
        {notched, State::compact(Kind::music), 0, true, {{392, 61}, 6, 12}},
        {notched, State::compact(Kind::calendar), 0, true, {{268, 37}, 6, 10}},
        {notched, State::hover(Kind::agents), 0, false, {{360, 123}, 10, 24}},
        {notched, State::hover(Kind::agents), 1, false, {{360, 113}, 10, 24}},
        {notched, State::hover(Kind::agents), 3, false, {{360, 207}, 10, 24}},
        {notched, State::hover(Kind::volume), 0, false, {{344, 47}, 10, 24}},
        {notched, State::hover(Kind::approval), 0, false, {{480, 223}, 10, 24}},
        {notched, State::idle(), 0, false, {{178, 36}, 0, 10}},
        {notched, State::tray(), 0, false, {{648, 179}, 12, 28}},
        {tiny, State::tray(), 0, false, {{276, 179}, 12, 28}},
        {tiny, State::compact(Kind::airPods), 0, false, {{276, 37}, 6, 10}},
        {huge, State::tray(), 0, false, {{648, 179}, 12, 28}},
    };
    for (const auto& row : cases) {
        const ShelfShape shape = ShelfGeometry::shape(row.screen, row.state, row.sessions, row.lyricStrip);
        EXPECT_EQ(shape, row.shape) << shape.size.width() << " × " << shape.size.height();
        // For the 384 wide volume island the centre is 1920 + 1512 / 2 = 2676, so its left edge is
        // 2676 - 192 = 2484 and its top is the screen's own, -200.
        EXPECT_EQ(ShelfGeometry::frame(row.screen, row.state, row.sessions, row.lyricStrip),
                  QRectF(row.screen.frame.center().x() - row.shape.size.width() / 2, row.screen.frame.top(),
                         row.shape.size.width(), row.shape.size.height()));
    }
    // The first radius is taken off on both sides: 384 - 2 × 6 = 372.
    EXPECT_EQ((ShelfShape{{384, 37}, 6, 10}).bodyWidth(), 372);
    // The tray is 142 higher than the menu bar: 24 + 142 = 166 here, and 37 + 142 = 179 in the
    // rows above.
    EXPECT_EQ(ShelfTrayMetrics::height(24), 166);
}

TEST(ShelfGeometry, SizesTheEnvelopeByTheScreen)
{
    // With a notch the envelope is 760 by 320, cut down to the screen if that is smaller. Without
    // one it comes out 80 wider and 60 higher than the tray overview at the same scale: 1255 by
    // 460 becomes 1335 by 520. On the 1920 wide screen the left edge is 960 - 667.5 = 292.5, which
    // rounds to 293. The 7680 wide screen gets the same size as the 3840 wide one, since the scale
    // has stopped growing by then.
    const struct {
        ShelfScreen screen;
        QRectF envelope;
    } cases[] = {
        {notched, {1920 + 756 - 380, -200, 760, 320}},
        // The wanted width is rounded where the half width lands between pixels.
        {{6, QRectF(0.3, 0, 1001, 982), 180, 37}, {121, 0, 760, 320}},
        {{6, QRectF(0, 0, 700, 300), 180, 37}, {0, 0, 700, 300}},
        // Half pixels round away from zero. Scale 56 / 46, then 1 for a screen of 0.8 of that size, then 2 × 56 / 46
        // from twice that size.
        {plain, {293, 0, 1335, 520}},
        {{7, QRectF(0, 0, 1536, 864), 0, 24}, {768 - 560, 0, 1120, 462}},
        {{7, QRectF(0, 0, 1200, 700), 0, 24}, {600 - 560, 0, 1120, 462}},
        {{8, QRectF(0, 0, 3840, 2160), 0, 24}, {652, 0, 2537, 847}},
        {{8, QRectF(0, 0, 7680, 4320), 0, 24}, {2572, 0, 2537, 847}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ShelfGeometry::envelope(row.screen), row.envelope) << row.screen.frame.width();
}

TEST(ShelfGeometry, TakesTheVisibleFrameFromTheIslandOfEachScreen)
{
    // On the notched screen only the state and the lyric strip tell in the result; shape, text
    // width and pointer leave it unchanged. The same values on the plain screen do change the
    // frame.
    const ShelfGeometry::VisibleIsland hoveredMusic{.state = State::compact(Kind::music),
                                                    .shrinkWhenIdle = true,
                                                    .islandShape = ShelfIslandShape::flared,
                                                    .lyricStrip = true,
                                                    .pillTextWidth = 400,
                                                    .islandHovered = true};
    EXPECT_EQ(ShelfGeometry::visibleFrame(notched, hoveredMusic),
              ShelfGeometry::frame(notched, State::compact(Kind::music), 0, true));
    // 506 wide, 46 high and 5 more under the pointer, with ears of 10 on each side.
    EXPECT_EQ(ShelfGeometry::visibleFrame(plain, hoveredMusic), QRectF(960 - 263, 0, 526, 51));

    ShelfGeometry::VisibleIsland floatingTray{.state = State::tray(), .islandShape = ShelfIslandShape::floating};
    // The gap above a floating island belongs to its frame: y stays at the screen's top and the
    // height is 402 + 6 = 408. For two agent sessions it is 140 + 6 = 146.
    EXPECT_EQ(ShelfGeometry::visibleFrame(plain, floatingTray), QRectF(960 - 520, 0, 1040, 408));
    floatingTray.agentSessions = 2;
    floatingTray.state = State::hover(Kind::agents);
    EXPECT_EQ(ShelfGeometry::visibleFrame(plain, floatingTray), QRectF(960 - 194, 0, 388, 146));
}

TEST(ShelfGeometry, SeatsTheCompanionBesideANarrowIsland)
{
    const double middle = notched.frame.center().x();
    const double companion = 0.84 * 43;
    EXPECT_EQ(ShelfGeometry::companionSize(notched), 43);
    EXPECT_EQ(ShelfGeometry::companionSize(plain), 28);

    // The seat starts at half the island's width from the middle: 178 / 2 = 89 when idle, 268 / 2
    // = 134 for compact music and 392 / 2 = 196 with the lyric strip. Focus ignores the strip and
    // stays at 134. Wide compact islands, expanded ones, a hidden side and a screen without a
    // notch give no frame.
    const struct {
        ShelfScreen screen;
        State state;
        Side side;
        bool lyricStrip;
        std::optional<QRectF> frame;
    } cases[] = {
        {notched, State::idle(), Side::right, false, QRectF(middle + 89, -200, companion, 37)},
        {notched, State::idle(), Side::left, true, QRectF(middle - 89 - companion, -200, companion, 37)},
        {notched, State::compact(Kind::music), Side::right, false, QRectF(middle + 134, -200, companion, 37)},
        {notched, State::compact(Kind::music), Side::left, true, QRectF(middle - 196 - companion, -200, companion, 37)},
        {notched, State::compact(Kind::focus), Side::right, true, QRectF(middle + 134, -200, companion, 37)},
        {notched, State::compact(Kind::volume), Side::right, false, std::nullopt},
        {notched, State::compact(Kind::weather), Side::left, false, std::nullopt},
        {notched, State::hover(Kind::music), Side::right, false, std::nullopt},
        {notched, State::tray(), Side::right, false, std::nullopt},
        {notched, State::idle(), Side::hidden, false, std::nullopt},
        {plain, State::idle(), Side::right, false, std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ShelfGeometry::companionFrame(row.screen, row.state, row.side, row.lyricStrip), row.frame)
            << rawValue(row.side).toStdString();

    // A slot reaches from the idle seat to the far end of the compact music seat, so it covers
    // both: 134 - 89 = 45 plus the companion's width. With the lyric strip the difference is 196 -
    // 89 = 107.
    const double slot = 45 + companion;
    EXPECT_EQ(ShelfGeometry::companionSlots(notched, false),
              (ShelfGeometry::CompanionSlots{.right = QRectF(middle + 89, -200, slot, 37),
                                             .left = QRectF(middle - 89 - slot, -200, slot, 37)}));
    EXPECT_EQ(ShelfGeometry::companionSlots(notched, true).right, QRectF(middle + 89, -200, 107 + companion, 37));
}

} // namespace
} // namespace Pellmora
