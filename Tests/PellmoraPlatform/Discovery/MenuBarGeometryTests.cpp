/*
 * Checks how menu bar items, windows, screens and processes are matched by their geometry. The
 * first two tests feed plain rectangles to the window locator; the others measure the rig's
 * simulated bar, with one mail item added. A match that is in doubt is expected to give no result,
 * or the caller's fallback, rather than a guess.
 */
#include <PellmoraPlatform/Discovery/MenuBarGeometryProbe.h>
#include <PellmoraPlatform/Discovery/MenuBarSourceProcess.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Discovery/StatusItemPreferredPosition.h>
#include <Support/Desktop/MenuBarRig.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(MenuBarWindowLocator, PairsOnlyWhatIsBeyondDoubt)
{
    using Paired = QList<std::optional<WindowNumber>>;
    // Centres the rectangle on x, so the numbers in the table are distances between centres.
    const auto at = [](double x, QSizeF size = {20, 22}) {
        return QRectF(QPointF(x - size.width() / 2, -size.height() / 2), size);
    };
    const auto none = std::nullopt;

    // The item measures 20 by 22. Windows of 16 by 18 and 44 by 38 still fit, while a width of 15
    // or a height of 39 does not. Distances of 2.5 and 2.9 both count as exact, so neither wins;
    // at 5 and 4 the nearer one does. A window that two items claim goes to neither.
    const std::tuple<const char*, QList<QRectF>, QList<MenuBarWindowLocator::WindowFrame>, Paired> cases[] = {
        {"the smallest and largest fit", {at(0), at(99)}, {{1, at(0, {16, 18})}, {2, at(99, {44, 38})}}, {1, 2}},
        {"too narrow, too high", {at(0), at(99)}, {{1, at(0, {15, 22})}, {2, at(99, {20, 39})}}, {none, none}},
        {"two exact matches", {at(0)}, {{1, at(2.5)}, {2, at(-2.9)}}, {none}},
        {"the nearer of two near ones", {at(0)}, {{1, at(5)}, {2, at(-4)}}, {2}},
        {"one window claimed twice", {at(-4), at(5)}, {{1, at(0)}}, {none, none}},
        {"no size", {at(0, {0, 0})}, {{1, at(0, {4, 4})}}, {none}},
    };
    for (const auto& [name, frames, windows, paired] : cases)
        EXPECT_EQ(MenuBarWindowLocator::pair(frames, windows), paired) << name;
}

TEST(MenuBarWindowLocator, TheSignatureHoldsOnlyLastingItemWindows)
{
    const QRectF item(0, 0, 24, 28);
    // Only the first window is kept. The others fail by being transparent, by their name, by a
    // width of 1, and by a width of 10,000.
    const QList<MenuBarWindowInfo> windows{
        {1, 9, item},
        {.windowID = 2, .frame = item, .alpha = 0},
        {.windowID = 3, .frame = item, .name = u"NowPlaying"_s},
        {4, 9, {0, 0, 1, 28}},
        {5, 9, {0, 0, 10'000, 28}},
    };
    EXPECT_EQ(MenuBarWindowLocator::itemWindowSignature(windows), QSet<WindowNumber>{1});
}

struct MenuBarGeometryTest : testing::Test {
    MenuBarRig rig;
    MenuBarFacilities bar = rig.facilities();
    BarWindowListing windows{bar.windows};
    StatusItem& mail = rig.add(u"org.example.mail"_s, u"mail"_s);
};

TEST_F(MenuBarGeometryTest, MeasuresTheBarUnderAPoint)
{
    rig.desktop.screens.setScreens({FakeScreens::screen(1, {0, 0, 1440, 900}, 160)});
    const MenuBarGeometryProbe probe(rig.desktop.screens, bar.accessibility);

    // The point lies far below the bar: any point of the screen leads to that screen's bar. A
    // notch of 160 centred in 1440 starts at 640.
    const MenuBarGeometry geometry = probe.snapshot({10, 500}, windows).value();
    EXPECT_EQ(geometry.bar, QRectF(0, 0, 1440, 28));
    EXPECT_EQ(geometry.notch, QRectF(640, 0, 160, 28));
    EXPECT_GE(geometry.applicationMenuMaxX, 60) << "even on an empty desktop";
    EXPECT_THAT(geometry.items, testing::Contains(*mail.frame()));
    EXPECT_EQ(StatusItemPreferredPosition::rightEnd(windows.menuBarWindows(true), rig.desktop.screens),
              geometry.items.last().right());
    // The screen's rows end at 899, so 900 already lies outside.
    EXPECT_EQ(probe.bar({10, 900}), std::nullopt);
}

TEST_F(MenuBarGeometryTest, FindsTheProcessThatServesAFrame)
{
    const auto process = [&](double offset) {
        // The 5 is the fallback, returned when no item lies close enough to the frame: an offset
        // of 1 is tolerated, 1.5 is not.
        return MenuBarSourceProcess::pid(mail.frame()->translated(offset, 0), 5, bar.accessibility,
                                         rig.desktop.applications);
    };
    EXPECT_EQ(process(1), mail.owner().processID);
    EXPECT_EQ(process(1.5), 5);
}

TEST_F(MenuBarGeometryTest, NoticesAnOpenMenu)
{
    EXPECT_FALSE(OpenMenuWindows::mayBeOpen(bar.windows));
    mail.expectMenu();
    EXPECT_TRUE(OpenMenuWindows::mayBeOpen(bar.windows));
}

} // namespace
} // namespace Pellmora::Testing
