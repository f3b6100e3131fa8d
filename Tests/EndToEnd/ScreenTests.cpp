/*
 * Lays out monitors on a live X display with xrandr and checks after each change that xwininfo
 * lists one bar window for each monitor, and that sample 1 stands on the first. Each step starts
 * from the monitors that the step before left, so the steps can't be reordered.
 */
#include <Support/Foundation/Await.h>
#include <Support/Platform/RunningPellmora.h>

namespace Pellmora {
namespace {

using namespace Testing;

void xrandr(const QString& arguments)
{
    // Splits at each single space, so no argument may hold a space, and a double space would pass
    // an empty argument.
    runProgram(u"xrandr"_s, arguments.split(u' '));
}

/// Each screen has a bar along its very top, and the first one holds the item near its right end.
testing::AssertionResult comeToHaveBars(const QList<QRect>& screens)
{
    const QRect rightEnd(screens.first().right() - 300, 0, 300, 28);
    QString windows;
    const auto areRight = [&] {
        ChildProcess tree(u"xwininfo"_s, {u"-root"_s, u"-tree"_s});
        tree.waitForExit();
        const QStringList bars = tree.output().split(u'\n').filter(u"\"Menubar\""_s);
        windows = bars.join(u'\n');
        // The count must match too, or the bar of a monitor that has gone would pass unnoticed.
        return bars.size() == screens.size() && RunningPellmora::place(1, rightEnd)
               && std::ranges::all_of(screens, [&](const QRect& screen) {
                      // Size, place in the parent, then place on the root: a monitor 640 wide at
                      // 800, 100 gives " 640x28+0+0  +800+100".
                      const QString frame = u" %1x28+0+0  +%2+%3"_s.arg(screen.width()).arg(screen.x()).arg(screen.y());
                      return windows.contains(frame);
                  });
    };
    return eventually(areRight, 60s) ? testing::AssertionSuccess() : testing::AssertionFailure() << qPrintable(windows);
}

TEST(Screens, EachHasItsBarAsTheyComeChangeAndGo)
{
    RunningPellmora pellmora;
    pellmora.addSample(1, ItemRegion::visible);
    pellmora.launch();
    ASSERT_TRUE(comeToHaveBars({{0, 0, 1440, 900}}));

    xrandr(u"--setmonitor *first 800/200x500/125+0+0 screen"_s);
    xrandr(u"--setmonitor beside 640/160x400/100+800+100 none"_s);
    ASSERT_TRUE(comeToHaveBars({{0, 0, 800, 500}, {800, 100, 640, 400}}));

    xrandr(u"--delmonitor beside"_s);
    xrandr(u"--setmonitor below 1200/300x400/100+0+500 none"_s);
    ASSERT_TRUE(comeToHaveBars({{0, 0, 800, 500}, {0, 500, 1200, 400}}));

    xrandr(u"--delmonitor first"_s);
    xrandr(u"--delmonitor below"_s);
    xrandr(u"--newmode small 0 1024 0 0 0 768 0 0 0"_s);
    xrandr(u"--addmode screen small"_s);
    xrandr(u"--output screen --mode small"_s);
    EXPECT_TRUE(comeToHaveBars({{0, 0, 1024, 768}}));
}

} // namespace
} // namespace Pellmora
