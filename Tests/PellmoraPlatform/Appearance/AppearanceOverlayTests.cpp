/*
 * Checks the geometry and the pixels of the menu bar overlay. The first test calls the shape
 * computation directly; the others apply a configuration, change the theme, the screens or the
 * compositor on the rig, move its clock on, and read single pixels from the drawing that the
 * overlay left in the bar's background. Time passes just when a test advances the clock, so delays
 * can be checked to the millisecond.
 */
#include <PellmoraPlatform/Appearance/AppearancePainting.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QPainter>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;
using AppearancePainting::Segment;
using testing::ElementsAre;

const AppearanceColor red{.red = 1};
const AppearanceColor blue{.blue = 1};

TEST(AppearanceShape, ASplitLeavesTheNotchOrTheMiddleFree)
{
    constexpr auto round = MenuBarEndCap::round;
    constexpr auto square = MenuBarEndCap::square;
    const MenuBarAppearanceStyle style{.shapeMode = MenuBarShapeMode::split, .leadingCap = square, .inset = true};
    const QRectF bar(0, 0, 1000, 28);

    // The inset takes 5 from each end, leaving 5 to 995. Without a notch a gap of 120 around the
    // middle stays free: the segments run from 5 to 440 and from 560 to 995.
    EXPECT_THAT(AppearancePainting::segments(style, bar, {}),
                ElementsAre(Segment{{5, 0, 435, 28}, square, round}, Segment{{560, 0, 435, 28}, round, round}));
    // This notch begins where the inset bar does, so nothing is left before it. The leading
    // segment drops out together with its square cap, and 205 to 995 remains.
    EXPECT_THAT(AppearancePainting::segments(style, bar, QRectF(5, 0, 200, 28)),
                ElementsAre(Segment{{205, 0, 790, 28}, round, round}));
}

class AppearanceOverlayTest : public testing::Test {
protected:
    /// What the overlay alone paints at a point of a screen; invalid where it has no drawing.
    [[nodiscard]] QColor colorAt(QPoint point, std::size_t screen = 0)
    {
        const auto& drawing = rig.menuBar().background().layers(rig.menuBar().screens().at(screen)).overlay;
        if (!drawing)
            return {};
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Moves the wanted point onto the image's single pixel; points count from the screen's own
        // corner.
        painter.translate(-point);
        drawing(painter);
        return image.pixelColor(0, 0);
    }

    // Declared before the overlay, which is built from parts of the rig and must be destroyed
    // first.
    MenuBarRig rig;
    MenuBarAppearanceOverlay overlay{rig.facilities().overlay, rig.desktop.screens, rig.desktop.theme, rig.clock};
    MenuBarAppearanceConfiguration tinted{.light = {.tintMode = MenuBarTintMode::solid, .solidColor = red},
                                          .dark = {.tintMode = MenuBarTintMode::solid, .solidColor = blue}};
};

TEST_F(AppearanceOverlayTest, FollowsTheThemeOnceItHasSettled)
{
    overlay.apply(tinted);
    rig.desktop.theme.setDark(true);
    // The overlay waits 150 ms after a theme change, so at 149 ms it still shows the light colour.
    rig.clock.advance(149ms);
    EXPECT_EQ(colorAt({9, 9}), Qt::red);
    rig.clock.advance(1ms);
    EXPECT_EQ(colorAt({9, 9}), Qt::blue);

    // With this off, the light style applies although the theme is still dark.
    tinted.followsSystemAppearance = false;
    overlay.apply(tinted);
    EXPECT_EQ(colorAt({9, 9}), Qt::red);
    overlay.apply({});
    EXPECT_FALSE(colorAt({9, 9}).isValid());
}

TEST_F(AppearanceOverlayTest, CoversEveryScreenUntilItIsRemoved)
{
    const Screen main = rig.desktop.screens.primary().value();
    const Screen notched = FakeScreens::screen(2, {1440, 100, 1000, 700}, 300);
    tinted.light.shapeMode = MenuBarShapeMode::split;
    overlay.apply(tinted);

    // The second round unplugs a screen that already carries a drawing. Its notch of 300 lies
    // centred in 1000, from 350 to 650, so 340 is painted and 360 is free.
    for (int plugging = 0; plugging < 2; ++plugging) {
        rig.desktop.screens.setScreens({main});
        rig.desktop.screens.setScreens({main, notched});
        settle();
        EXPECT_EQ(colorAt({340, 14}, 1), Qt::red);
        EXPECT_EQ(colorAt({360, 14}, 1).alpha(), 0);
    }

    overlay.removeAll();
    // A theme change after the removal must not bring the drawings back; one second is well past
    // the 150 ms delay.
    rig.desktop.theme.setDark(true);
    rig.clock.advance(1s);
    EXPECT_FALSE(colorAt({9, 9}, 0).isValid() || colorAt({9, 9}, 1).isValid());
}

TEST_F(AppearanceOverlayTest, TheShadowLiesBelowTheShapeAndShowsWithoutACompositorToo)
{
    overlay.apply({.light = {.shadowEnabled = true}});
    // Without a compositor the shadow has to fit into the bar's own 28 rows, so it already shows
    // in row 27. With one it starts below them, in row 28, and has faded out by row 43.
    EXPECT_EQ(colorAt({700, 25}).alpha(), 0);
    EXPECT_GT(colorAt({700, 27}).alpha(), 30);

    rig.desktop.theme.setHasCompositor(true);
    rig.clock.advance(1s);
    EXPECT_EQ(colorAt({700, 27}).alpha(), 0);
    EXPECT_GT(colorAt({700, 28}).alpha(), 30);
    EXPECT_LE(colorAt({700, 43}).alpha(), 2);
}

TEST_F(AppearanceOverlayTest, TheBorderIsWholeOnEverySideAndStopsAtOnePlaceMakeAnEdge)
{
    overlay.apply({.light = {.tintMode = MenuBarTintMode::gradient,
                             .gradientStops = {{red, 0.5}, {blue, 0.5}},
                             .borderWidth = 2,
                             .borderColor = {.green = 1}}});
    // Each point lies one pixel in from an edge of the 1440 by 28 bar, inside the border of 2.
    for (const QPoint point : {QPoint(1, 14), {1438, 14}, {700, 1}, {700, 26}})
        EXPECT_EQ(colorAt(point), Qt::green);
    // Both stops sit at 0.5, so the colour jumps at 720 instead of blending. Rows 2 and 25 are the
    // first ones inside the border.
    EXPECT_EQ(colorAt({710, 2}), Qt::red);
    EXPECT_EQ(colorAt({730, 25}), Qt::blue);
}

} // namespace
} // namespace Pellmora
