/*
 * Checks how the menu bar shares a screen of 1440 by 900 with other windows, and how the program
 * ends when it can't reach its display or session bus. A maximized window serves as the gauge: its
 * geometry tells how much of the top edge is taken.
 */
#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Live/DesktopPanels.h>
#include <Support/Platform/RunningPellmora.h>

#include <QWidget>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(MenuBar, MaximisedWindowsStayBelowIt)
{
    // Without a frame, the geometry is the whole of the window and can be compared with the
    // screen.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.showMaximized();
    {
        const auto pellmora = startPellmora();
        // The bar takes 28 of the 900 pixels, which leaves 872. At the end of this block the
        // program goes, and the window gets the strip back.
        EXPECT_TRUE(eventually([&] { return window.geometry() == QRect(0, 28, 1440, 872); }));
    }
    EXPECT_TRUE(eventually([&] { return window.geometry() == QRect(0, 0, 1440, 900); }));
}

/// Whichever starts later, neither covers the other. The bar goes back up when the panel goes.
TEST(MenuBar, StandsBelowADesktopPanelAlongTheTop)
{
    for (const bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst ? "the panel first" : "the panel later");
        constexpr int chat = 1;
        RunningPellmora pellmora;
        pellmora.addSample(chat, ItemRegion::visible);
        std::optional<XfcePanel> xfce;
        if (panelFirst)
            xfce.emplace();
        pellmora.launch();
        if (!panelFirst)
            xfce.emplace();
        // The panel's height is needed for every place below, so wait until it has one.
        ASSERT_TRUE(eventually([&] { return xfce->height() > 0; }));
        const int below = int(xfce->height());
        // For a panel 30 pixels high, the bar is looked for from 30 to 58, and a maximized window
        // has to start at 58.
        EXPECT_TRUE(eventually([&] {
            return RunningPellmora::shown({0, below, 1440, 28}) == RunningPellmora::Samples{chat};
        })) << testing::PrintToString(RunningPellmora::shown({0, below, 1440, 28}));
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.showMaximized();
        EXPECT_TRUE(eventually([&] { return window.geometry().top() == below + 28; }));

        xfce.reset();
        EXPECT_TRUE(RunningPellmora::comesToShow({chat}));
        EXPECT_TRUE(eventually([&] { return window.geometry().top() == 28; }));
    }
}

TEST(MenuBar, WithoutADisplayOrABusTheProgramSaysSoInOneLine)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {u"DISPLAY"_s, u""_s, u"X display"_s},
        {u"DISPLAY"_s, u"unix:50000"_s, u"X display"_s},
        {u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s, u"session bus"_s},
    };
    for (const auto& [variable, value, complaint] : cases) {
        const auto pellmora = startPellmora({}, {{variable, value}});
        EXPECT_GT(pellmora->waitForExit(), 0);
        const QString output = pellmora->output();
        // Exactly one line break means that nothing else, such as a library's warning, may be
        // printed beside the complaint.
        EXPECT_TRUE(output.contains(complaint) && output.count(u'\n') == 1) << qPrintable(output);
    }
}

} // namespace
} // namespace Pellmora
